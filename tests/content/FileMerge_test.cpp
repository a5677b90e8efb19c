#include "ContentFixture.h"
#include "content/FileMerge.h"

#include <filesystem>

namespace marlinq::test {
namespace {

class FileMergeTest : public ::testing::Test {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const MergeRow& row : list.Rows())
            names.push_back(row.name);
        return names;
    }
    TempFolder folder;
    FileMergeList list;
};

using NameList = std::vector<std::string>;

TEST_F(FileMergeTest, MergeIsThePlainConcatenationInListOrder) {
    const std::string a = folder.Write("a", "AAA");
    const std::string b = folder.Write("b", "BBBBB");
    EXPECT_EQ(list.AddFile(b), 0);
    EXPECT_EQ(list.AddFile(a), 0);
    const MergeOutcome outcome = list.Merge(folder.Path("out.bin"));
    EXPECT_EQ(outcome.message, 364);
    EXPECT_EQ(TempFolder::Read(folder.Path("out.bin")), "BBBBBAAA");
}

// The old merged file is lost to nothing: an input that is gone or is no regular file is found before
// a byte is written.
TEST_F(FileMergeTest, ABadInputLeavesTheOldOutputAsItWas) {
    const std::string out = folder.Write("out.bin", "old merge");
    const std::string a = folder.Write("a", "AAA");
    const std::string gone = folder.Write("gone", "G");
    for (const std::string& bad : {gone, std::string("/dev/zero")}) {
        FileMergeList merge;
        merge.AddFile(a);
        merge.AddFile(bad);
        ASSERT_EQ(merge.Rows().size(), 2u) << bad;
        if (bad == gone)
            std::filesystem::remove(gone);
        const MergeOutcome outcome = merge.Merge(out);
        EXPECT_EQ(outcome.message, 363) << bad;
        EXPECT_EQ(outcome.row, 2) << bad;
        EXPECT_EQ(TempFolder::Read(out), "old merge") << bad;
    }
}

TEST_F(FileMergeTest, AListedPathIsNamedByItsRowAndNotAddedTwice) {
    list.AddFile(folder.Write("one", "1"));
    const std::string two = folder.Write("two", "2");
    list.AddFile(two);
    EXPECT_EQ(list.AddFile(two), 2);
    EXPECT_EQ(list.AddFile(folder.Root() + "/./two"), 2); // another spelling of the same file
    EXPECT_EQ(list.Rows().size(), 2u);
}

TEST_F(FileMergeTest, FoldersAddTheirFilesButThumbsDb) {
    std::filesystem::create_directory(folder.Path("d"));
    std::filesystem::create_directory(folder.Path("d/sub"));
    folder.Write("d/THUMBS.DB", "t");
    folder.Write("d/y.bin", "y");
    folder.Write("d/x.bin", "x");
    folder.Write("d/sub/deep.bin", "z");
    EXPECT_EQ(list.AddFolder(folder.Path("d")), 2);
    EXPECT_EQ(Names(), (NameList{"x.bin", "y.bin"}));
    EXPECT_EQ(list.Selection(), (std::set<int>{0, 1}));
    EXPECT_EQ(list.AddFolder(folder.Path("d")), 0); // nothing new the second time
}

TEST_F(FileMergeTest, DropsAddFilesAndFolderFilesOnceAndSelectDuplicates) {
    std::filesystem::create_directory(folder.Path("d"));
    std::filesystem::create_directory(folder.Path("d/sub"));
    folder.Write("d/a.bin", "a");
    folder.Write("d/Thumbs.db", "t");
    list.Drop({folder.Path("d")});
    EXPECT_EQ(Names(), (NameList{"a.bin"}));

    const std::string f = folder.Write("f.bin", "f");
    const std::string thumbs = folder.Write("Thumbs.db", "own"); // a dropped file counts whatever its name
    list.Drop({f, thumbs});
    list.Drop({f});
    EXPECT_EQ(Names(), (NameList{"a.bin", "f.bin", "Thumbs.db"}));
    EXPECT_EQ(list.Selection(), (std::set<int>{1}));
    EXPECT_EQ(list.Current(), 1);
    // After a dropped duplicate the next new file takes the next row.
    list.Drop({f, folder.Write("g.bin", "g")});
    EXPECT_EQ(Names(), (NameList{"a.bin", "f.bin", "Thumbs.db", "g.bin"}));
    EXPECT_EQ(list.Selection(), (std::set<int>{1, 3}));
    list.Drop({folder.Path("nothing-here")});
    EXPECT_EQ(list.Rows().size(), 4u);
}

TEST_F(FileMergeTest, RowsMoveAndGo) {
    for (const char* n : {"1", "2", "3"})
        list.AddFile(folder.Write(n, n));
    list.Select({0});
    list.MoveUp(); // at the top: nothing
    EXPECT_EQ(Names(), (NameList{"1", "2", "3"}));
    list.MoveDown();
    EXPECT_EQ(Names(), (NameList{"2", "1", "3"}));
    EXPECT_EQ(list.Selection(), (std::set<int>{1}));
    list.Select({2});
    list.MoveDown(); // at the bottom: nothing
    list.MoveUp();
    EXPECT_EQ(Names(), (NameList{"2", "3", "1"}));
    // "/3", not "3": the random part of the temporary folder's name may hold a 3.
    EXPECT_EQ(list.Search("/3"), std::vector<int>{1});
    EXPECT_EQ(list.Search(folder.Root()).size(), 3u);
    list.Select({0, 2});
    list.RemoveSelected();
    EXPECT_EQ(Names(), (NameList{"3"}));
    list.Initialize();
    EXPECT_TRUE(list.Rows().empty());
}

TEST_F(FileMergeTest, AFailedMergeWritesNothing) {
    EXPECT_EQ(list.Merge(folder.Path("out")).message, 362);
    list.AddFile(folder.Write("a", "AAA"));
    const std::string gone = folder.Write("gone", "G");
    list.AddFile(gone);
    list.AddFile(folder.Write("c", "C"));
    std::filesystem::remove(gone);
    const MergeOutcome outcome = list.Merge(folder.Path("out"));
    EXPECT_EQ(outcome.message, 363);
    EXPECT_EQ(MergeOutcomeDetail(outcome), "\n\n#2 " + gone);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out"))); // no half merge is left to be sent
    // A listed file as the target would be emptied before it is read.
    EXPECT_EQ(list.Merge(folder.Path("a")).message, 107);
    EXPECT_EQ(TempFolder::Read(folder.Path("a")), "AAA");
    FileMergeList whole;
    whole.AddFile(folder.Path("a"));
    EXPECT_EQ(whole.Merge(folder.Path("no/such/folder/out")).message, 107);
}

} // namespace
} // namespace marlinq::test
