#pragma once

#include "Arguments.h"

#include <set>
#include <string>
#include <vector>

namespace cli {

// Reading the fields of the native-language builders from the command line. Each reader leaves the
// value alone when the option is absent and fills `error` when it is given but does not fit.
class TagoOptions {
public:
    TagoOptions(const Arguments& args, const std::set<std::string>& allowed);

    // An option this form has no field for.
    bool Stray(std::string& error) const;
    const std::string& Error() const { return m_error; }
    bool Ok() const { return m_error.empty(); }

    void Real(const std::string& name, double& value);
    void Real(const std::string& name, float& value);
    void Int(const std::string& name, int& value, int min = -1000000, int max = 1000000);
    // An item of a drop-down, by its text (any letter case) or the one number its text shows.
    void Choice(const std::string& name, int& value, const std::vector<std::string>& items);
    void Text(const std::string& name, std::string& value);
    bool Has(const std::string& name) const { return m_args.Has(name); }

private:
    void Fail(const std::string& message);

    const Arguments& m_args;
    std::set<std::string> m_allowed;
    std::string m_error;
};

// The options `tago` takes, each meaning a field of one or more forms.
const std::set<std::string>& TagoValueOptions();

// `tago line KIND`: prints the line; the exit status.
int TagoLine(const Arguments& args);

} // namespace cli
