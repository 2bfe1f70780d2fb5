#include "state/TableText.h"

#include <deque>

namespace {

// The strings of emptied texts, kept with their memory for the next texts that are set: a table
// emptied and filled again, as the campaign's is at every new game, then allocates nothing. The
// first emptied is the first reused, so that a table filled in the order it was emptied gets each
// string back for a text of the same length. Never destroyed, like the tables that hold the rest.
std::deque<std::string*>& SpareStrings()
{
    static auto* spare = new std::deque<std::string*>;
    return *spare;
}

} // namespace

TableText& TableText::operator=(std::string_view text)
{
    std::deque<std::string*>& spare = SpareStrings();
    if (text.empty()) {
        if (text_ == nullptr) return *this;
        text_->clear();
        spare.push_back(text_);
        text_ = nullptr;
    } else if (text_) {
        text_->assign(text);
    } else if (!spare.empty()) {
        text_ = spare.front();
        spare.pop_front();
        text_->assign(text);
    } else {
        text_ = new std::string(text);
    }
    return *this;
}

const std::string& TableText::str() const
{
    static const std::string none;
    return text_ ? *text_ : none;
}
