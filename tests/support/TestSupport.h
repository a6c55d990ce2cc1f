#pragma once
// Helpers shared by the test executables.
#include <QString>

class QCoreApplication;

namespace calvexa_test {
// The application object, created on first use (Gui for core tests, Widgets for UI tests).
QCoreApplication* EnsureApp();
// The temporary documents folder the whole test process runs in.
QString ProcessDocumentsDir();
}  // namespace calvexa_test
