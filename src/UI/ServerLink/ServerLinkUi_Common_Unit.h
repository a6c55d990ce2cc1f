#pragma once
// Small pieces shared by the server-link screens: messages through the dialog service, the
// main-thread check, the small icons, labels and buttons, and the reading of a typed server address.

#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QPixmap;
class QLineEdit;
class QPushButton;
class QWidget;
class IClientDeviceAuth_ClientSideRepository;
class TDbLocationCfg;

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

// A typed server address read as an http URL ("host" or "host:port", an optional "http://"
// in front): true with the host and the port (0 when none) when it forms a URL with a host and
// nothing else.
[[nodiscard]] bool ServerAddress_Parse(const QString& a_typed, QString& a_host, int32_t& a_port);
// The address as the operator sees it: the host, and ":port" when a port is stored.
QString ServerAddress_ForEdit(const TDbLocationCfg* a_cfg);
// Writes a typed address into a configuration: host and port when it reads as a URL, else the
// typed text (without line breaks, trimmed) so that nothing typed is lost. Answers whether it is
// usable (LANAddress_IsValid and a URL with a host).
[[nodiscard]] bool ServerAddress_IntoCfg(const QString& a_typed, TDbLocationCfg* a_cfg);
// The configuration a connection test of a typed address runs on: version 1, an id of its own, on
// the LAN server as a secondary device, with the address as ServerAddress_IntoCfg writes it. Answers
// as ServerAddress_IntoCfg.
[[nodiscard]] bool ServerAddress_ProvaCfg(const QString& a_typed, TDbLocationCfg& a_cfg);
// "host:port", or the host alone without a port: the form the authorisation exchange takes.
QString ServerAddress_HostAndPort(const TDbLocationCfg* a_cfg);

}  // namespace serverlink_ui
