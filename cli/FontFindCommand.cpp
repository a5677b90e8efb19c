// `fontfind`: the built-in bitmap font and magnification closest to a character size.
#include "CommandsImpl.h"
#include "Session.h"
#include "TagoOptions.h"
#include "app/TrafficWatch.h"
#include "content/FontFinder.h"

#include <iostream>
#include <optional>

namespace cli {

namespace {

std::string Json(const std::optional<marlinq::FontProposal>& p) {
    // A missing proposal is written as JSON null, so both keys are always present in the object.
    if (!p)
        return "null";
    return "{\"font\":" + std::to_string(p->font) + ",\"x\":" + std::to_string(p->x) +
           ",\"y\":" + std::to_string(p->y) + "}";
}

std::string Text(const std::optional<marlinq::FontProposal>& p) {
    if (!p)
        return "none";
    return "font " + std::to_string(p->font) + " x" + std::to_string(p->x) + " y" + std::to_string(p->y);
}

} // namespace

int RunFontFind(const Arguments& args) {
    double width = 0;
    double height = 0;
    TagoOptions o(args, {"--width", "--height"});
    if (!args.Has("--width") || !args.Has("--height")) {
        Complain("fontfind wants --width MM and --height MM");
        return kExitUsage;
    }
    o.Real("--width", width);
    o.Real("--height", height);
    // When o.Ok() is false a value did not parse and its error is shown; otherwise a size of 0 or
    // less is refused.
    if (!o.Ok() || width <= 0 || height <= 0) {
        Complain(o.Ok() ? "--width and --height want sizes above 0 mm" : o.Error());
        return kExitUsage;
    }
    // Both proposals are computed before any printing, and either one may be empty.
    const auto most = marlinq::MostSimilar(width, height);
    const auto round = marlinq::SimilarAndRound(width, height);
    if (args.Has("--print")) {
        if (!args.Has("--port")) {
            Complain("fontfind --print needs --port KIND:NAME");
            return kExitUsage;
        }
        // The print is refused only when both proposals are empty; a label with one proposal still
        // prints.
        if (!most && !round) {
            // The comparison label would be blank.
            Complain("no built-in font comes near that size; nothing was printed");
            return kExitFailed;
        }
        Session session;
        if (const int status = session.Connect(args); status != kExitOk)
            return status;
        marlinq::TrafficWatch watch;
        // Either a false return or a watch that is not Ok counts as a link failure, with the
        // watch's reason.
        if (!marlinq::PrintComparison(most, round) || !watch.Ok()) {
            Complain("the comparison label did not reach the printer: " + watch.Reason());
            return kExitNoConnection;
        }
    }
    // The proposals are written whether or not --print was given, and after a successful print.
    if (args.Has("--json"))
        std::cout << "{\"mostSimilar\":" << Json(most) << ",\"similarRound\":" << Json(round) << "}\n";
    else
        std::cout << "most similar: " << Text(most) << "\nsimilar and round: " << Text(round) << "\n";
    return kExitOk;
}

} // namespace cli
