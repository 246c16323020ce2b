// The main assistant dialog (template 111).
#pragma once

namespace velunia {

// Runs the dialog modally until "Iesire" or the window is closed.
void RunMainDialog();

} // namespace velunia
