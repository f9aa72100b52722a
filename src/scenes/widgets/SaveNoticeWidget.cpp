/*
 * Builds the save notice on a canvas of its own at order 40, above the HUD, the screens and the
 * splash, with its timings read from a tuning table.
 */
#include "scenes/widgets/SaveNoticeWidget.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/builder/Widgets.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/common/SaveNotice.h"

namespace scenes {

void CreateSaveNotice() {
    const BuildScope building;
    const ui::Node canvas = FittedCanvas("Save notice", kNoticeOrder);
    // The canvas outlives scene changes, so call this once per run: a second call would leave two
    // notices.
    canvas.Object().KeepAcrossLoads();
    auto& notice = canvas.Add<SaveNotice>();
    const Content tuning = Resources::Table("tuning/save_notice");
    notice.showSeconds = tuning["showSeconds"].Float();
    notice.remindSeconds = tuning["remindSeconds"].Float();

    // Below the top bars and their passing banners, and narrow enough to clear the garage's
    // board at 4:3.
    const ui::Node plate = ui::Surface(canvas, ui::Art("rounded"), 500, 132)
                               .Named("Save notice")
                               .Tint(WithAlpha(ui::kInk, 0.92f))
                               .At(ui::kTop, 0, -392);
    // The plate is the content, not the canvas that holds the component, so hiding the plate
    // leaves the component running.
    notice.content = plate;
    // Only the title is kept in the component, so its words can change later; the line below it is
    // fixed.
    notice.title =
        ui::Label(plate, SaveNotice::kFullTitle, ui::kCaption).Tint(ui::kGold).At(ui::kTop, 0, -14);
    ui::Label(plate, SaveNotice::kLine, ui::Plain(30)).At(ui::kBottom, 0, 20);
}

} // namespace scenes
