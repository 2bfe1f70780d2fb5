#include "state/TableText.h"

TableText& TableText::operator=(std::string_view text)
{
    if (text.empty()) {
        delete text_;
        text_ = nullptr;
    } else if (text_) {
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
