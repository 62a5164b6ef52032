// The page of a report preview window: the viewer's page image at its zoom, redrawn when the page
// or the zoom changes.
#pragma once

class QLabel;

namespace ui {
class TCustomForm;
}

namespace desk {

class FormWindow;

// Adds the page pane to the window of a preview form (a TF_Preview).
void addPreviewPane(FormWindow& window, ui::TCustomForm& preview);

// The label that shows the page of a preview window; nothing for another window.
QLabel* previewPage(const FormWindow& window);

} // namespace desk
