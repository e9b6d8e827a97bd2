// The toolkit's application object: made once, from the program's command line, before
// the first widget.
#pragma once

class QApplication;

namespace platform {

// Makes sure a QApplication exists, with the desktop's look (Look.h), accessibility and
// the units of the toolkit's font (Units.h).
void EnsureToolkit();
// Makes the QApplication from the command line given to set_toolkit_arguments, with the
// identity given to set_desktop_identity.
QApplication* StartToolkit();
// The QApplication that EnsureToolkit made, handed once to the caller to own; null when
// it made none or has handed it over already.
QApplication* ClaimApplication();

}  // namespace platform
