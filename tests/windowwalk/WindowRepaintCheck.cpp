/*
 * Compares a picture of the window with a fresh whole paint and, for each area that differs,
 * appends a line naming the form and control drawn at its middle. Look does the comparing and
 * recording; DrawnAt and ControlAt search from the topmost form down to the innermost control.
 */
#include "windowwalk/WindowRepaintCheck.h"

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/FrameDifference.h"
#include "platform/Form.h"
#include "platform/Screenshot.h"
#include "platform/SdlEventSource.h"
#include "windowwalk/WalkRecords.h"

#include <fstream>
#include <vector>

namespace {

std::string Described(const Rect& r)
{
    return std::to_string(r.w) + " x " + std::to_string(r.h) + " at (" + std::to_string(r.x) + ", " +
           std::to_string(r.y) + ")";
}

// The innermost showing control at a desktop point among these, or nullptr.
const Control* ControlAt(const std::vector<Control*>& controls, Point at)
{
    // Goes backwards because later controls are drawn over earlier ones. A hidden control is
    // skipped with all its children, and a visible one is the answer itself when no child covers
    // the point.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (!(*it)->Visible() || !(*it)->ScreenRect().Contains(at.x, at.y)) continue;
        const Control* inner = ControlAt((*it)->Children(), at);
        return inner ? inner : *it;
    }
    return nullptr;
}

// The top form and control drawn at a desktop point, as "Form.Control".
std::string DrawnAt(Point at)
{
    const std::vector<Form*>& forms = Application::Instance().Forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        const Form& form = **it;
        if (!form.Visible() || !form.ScreenRect().Contains(at.x, at.y)) continue;
        const Control* control = ControlAt(form.Controls(), at);
        return form.Name + (control ? "." + control->Name : "");
    }
    return "the background";
}

} // namespace

void WindowRepaintCheck::Look(const std::string& screen, const Picture& shown, const std::string& picture)
{
    const Display* display = Display::Current();
    if (!display) return;
    const PicturePtr whole = display->PaintWholeFrame();
    if (!whole) return;
    const std::vector<Rect> areas = FrameAreasThatDiffer(shown, *whole);
    // With no difference neither a record line nor a second picture is written, so a repainted
    // picture in the folder always means a mismatch.
    if (areas.empty()) return;

    const std::string repainted = picture + "-whole.bmp";
    SaveBmp(*whole, folder_ / repainted);
    // The areas are in window pixels while forms lie in desktop coordinates, so each middle is
    // converted using the picture's size as the window.
    const Rect window{0, 0, shown.Width(), shown.Height()};
    std::ofstream record(folder_ / StalePixelsRecord, std::ios::app);
    for (const Rect& area : areas) {
        // Only the middle is looked up: an area across several controls is recorded under the one
        // at its centre.
        const Point middle = area.Centre();
        const Point desktop = Application::Instance().WindowToDesktop(window, middle.x, middle.y);
        record << screen << "\t" << Described(area) << " of the window, over " << DrawnAt(desktop) << "\t"
               << picture << ".bmp against " << repainted << "\n";
    }
}
