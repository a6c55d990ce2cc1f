#pragma once
// Small pieces shared by the server-link screens: messages through the dialog service, the
// main-thread check, the small icons, labels and buttons.

#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QPixmap;
class QLineEdit;
class QPushButton;
class QWidget;
class IClientDeviceAuth_ClientSideRepository;

namespace serverlink_ui {

void Mostra(const QString& a_text);
// Yes/No with No as the default.
bool Chiedi(const QString& a_text);
// Raises "Not Main thread!" off the main thread.
void RequireMainThread();
// The small line icons of these screens, drawn rather than taken from a font (whose symbols a
// machine may lack): "wifi", "folder", "server", "device", "edit", "link", "trash", "check",
// "bubble", "refresh".
QPixmap Icona(const QString& a_kind, uint32_t a_argb, int a_size);

QLabel* NewLabel(const QString& a_text, int a_pointSize, uint32_t a_argb, QWidget* a_parent, bool a_bold = false);
QPushButton* NewButton(const QString& a_text, uint32_t a_textArgb, QWidget* a_parent, bool a_bold = false);
// The store of this device's authorisation file behind the local configuration (null when none).
std::shared_ptr<IClientDeviceAuth_ClientSideRepository> DeviceAuthRepository();
// The address edit: centred text, only the characters an address may hold, Return leaves it.
void PreparaEditIndirizzo(QLineEdit* a_edit);

}  // namespace serverlink_ui
