// The design of the label message window: the message panel across the window and the answers
// centred under it.
#include "export/production/U_ImpressaoEtiquetasMensagem.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_ImpressaoEtiquetasMensagem::desenha() {
    setBounds(0, 0, 721, 130);
    ui::applyDesign({
        {Panel1, 8, 8, 705, 80},
        {Label1, 8, 8, 689, 64},
        {SpeedButton2, 248, 96, 75, 26},
        {SpeedButton1, 328, 96, 75, 26},
        {SpeedButton3, 408, 96, 75, 26},
    });
}

} // namespace exportorders
