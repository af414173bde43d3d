#include "shell/save_notice.h"

namespace kestrow {
namespace {

std::string_view reason(SaveFile::Failure failure) {
    switch (failure) {
    case SaveFile::Failure::DiskFull: return "The disk is full. The game will try again.";
    case SaveFile::Failure::ReadOnly: return "The save is read-only. The game will try again.";
    case SaveFile::Failure::Other: break;
    }
    return "The save could not be written. The game will try again.";
}

} // namespace

SaveNotice::SaveNotice(Context& context)
    : banner(context, context.assets.make("SaveNotice", "savenotice"), Banner::Place::Middle),
      context(context) {}

bool SaveNotice::hasNews() {
    const std::optional<SaveFile::Failure> failure = context.savedata1.failing();
    if (failure.has_value() == failing)
        return false;
    failing = failure.has_value();
    Node& sign = banner.node();
    sign["Unsaved"].visible = failing;
    sign["Saved"].visible = !failing;
    sign["Title"].setText(failing ? "Progress Not Saved" : "Progress Saved");
    sign["Words"].setText(failing ? reason(*failure) : "Everything is safe on the disk again.");
    return true;
}

} // namespace kestrow
