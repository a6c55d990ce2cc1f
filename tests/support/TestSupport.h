#pragma once
// Helpers shared by the test executables.
#include <QString>

class QCoreApplication;

namespace calvexa_test {
// The application object, created on first use (Gui for core tests, Widgets for UI tests).
QCoreApplication* EnsureApp();
// The temporary documents folder the whole test process runs in.
QString ProcessDocumentsDir();
// The checkout's tests/data folder: from CALVEXA_TEST_DATA_DIR (CTest sets it), else found above
// the test executable. Never compiled in, so the objects are the same in every checkout.
QString TestDataDir();
// How long a test waits for a state it expects before it calls the wait a hang. A loaded machine
// (every shard at once, another build beside them) must never reach it: a wait ends on its state,
// this limit only keeps a hung test from running on.
inline constexpr int kHangMs = 60000;
}  // namespace calvexa_test

#include <ostream>

// Readable QString values in GoogleTest failure messages.
inline void PrintTo(const QString& a_text, std::ostream* a_os) { *a_os << '"' << a_text.toStdString() << '"'; }

// QString in GoogleTest's "<<" messages.
inline std::ostream& operator<<(std::ostream& a_os, const QString& a_text) { return a_os << a_text.toStdString(); }
