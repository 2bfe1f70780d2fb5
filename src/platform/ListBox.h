// A list of text rows with one selected row. A left press selects the row under the mouse before
// the control's OnMouseDown runs; the arrow keys, Home, End and the page keys move the selection
// and report it through OnClick. A scroll bar appears when the rows do not fit.
#pragma once

#include "platform/ScrollBar.h"
#include "platform/TextControl.h"

#include <string>
#include <vector>

class ListBox : public TextControl {
public:
    ListBox(Form& owner, std::string name);

    const std::vector<std::string>& Items() const { return items_; }
    // Clears the notes too.
    void SetItems(std::vector<std::string> items);
    // A note per row, drawn at the row's right end (when a game was saved, beside its name).
    void SetNotes(std::vector<std::string> notes);
    void AddItem(const std::string& item);
    void Clear();
    int Count() const { return int(items_.size()); }

    // -1 when no row is selected; an index outside the rows selects none.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The selected row's text, or "" when none is selected.
    std::string SelectedItem() const;

    int TopIndex() const { return scroll_.first; }
    int ItemHeight() const;
    // The row at a point relative to the control, or -1.
    int ItemAt(int x, int y) const;

    bool CanFocus() const override { return true; }
    void KeyDown(int& key, unsigned shift) override;
    void MousePressed(MouseButton button, int x, int y) override;
    bool Wheel(int notches) override;
    void Paint(Canvas& canvas, const Rect& screen) override;

private:
    std::vector<std::string> items_;
    std::vector<std::string> notes_;
    int itemIndex_ = -1;
    mutable ScrollBar scroll_;

    // Brings the scroll state up to date with the rows and the height.
    ScrollBar& Scroll() const;
    bool ShowsScrollBar() const;
};
