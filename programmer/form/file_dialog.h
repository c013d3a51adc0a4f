#pragma once

#include <optional>
#include <string>

namespace form {

// An open or save dialog. Filter holds pairs "description|pattern|description|pattern...".
class TFileDialog {
public:
    enum class Kind { Open, Save };

    explicit TFileDialog(Kind kind) : kind(kind) {}

    const Kind kind;
    std::string DefaultExt;
    std::string Filter;
    std::string FileName;

    // Shows the dialog; on OK the chosen path lands in FileName and true is returned.
    bool Execute();
};

} // namespace form
