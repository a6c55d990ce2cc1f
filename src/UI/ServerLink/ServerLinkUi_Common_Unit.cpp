#include "ServerLinkUi_Common_Unit.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QThread>
#include <QUrl>

#include "DialogService_Unit.h"
#include "Exception_Unit.h"
#include "TDbLocationCfg_Unit.h"

using namespace Qt::StringLiterals;

namespace serverlink_ui {

void Mostra(const QString& a_text) {
    if (auto s = TDialogService::Get()) s->MostraMessaggio(a_text);
}

bool Chiedi(const QString& a_text) {
    auto s = TDialogService::Get();
    return s && s->ChiediSiNo(a_text);
}

void RequireMainThread() {
    if (!qApp || QThread::currentThread() != qApp->thread()) throw Exception(u"Not Main thread!"_s);
}

QString Css(uint32_t a_argb) {
    const QColor c = QColor::fromRgba(a_argb);
    return u"rgba(%1,%2,%3,%4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QLabel* NewLabel(const QString& a_text, int a_pointSize, uint32_t a_argb, QWidget* a_parent, bool a_bold) {
    auto* l = new QLabel(a_text, a_parent);
    l->setWordWrap(true);
    l->setStyleSheet(u"color:%1; font-size:%2pt; %3 background:transparent;"_s.arg(Css(a_argb)).arg(a_pointSize).arg(
        a_bold ? u"font-weight:bold;"_s : QString()));
    return l;
}

QPushButton* NewButton(const QString& a_text, uint32_t a_textArgb, QWidget* a_parent, bool a_bold) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setStyleSheet(u"QPushButton{color:%1; %2 padding:6px 14px;}"_s.arg(Css(a_textArgb)).arg(
        a_bold ? u"font-weight:bold;"_s : QString()));
    return b;
}

void PreparaEditIndirizzo(QLineEdit* a_edit) {
    a_edit->setAlignment(Qt::AlignCenter);
    a_edit->setClearButtonEnabled(true);
    // Letters, digits and ". :+-?&/\" only.
    static const QRegularExpression re(uR"(^[A-Za-z0-9. :+\-?&/\\]*$)"_s);
    a_edit->setValidator(new QRegularExpressionValidator(re, a_edit));
    QObject::connect(a_edit, &QLineEdit::returnPressed, a_edit, [a_edit] { a_edit->clearFocus(); });
}

bool ServerAddress_Parse(const QString& a_typed, QString& a_host, int32_t& a_port) {
    a_host.clear();
    a_port = 0;
    QString text = a_typed;
    text.remove(u'\r').remove(u'\n');
    text = text.trimmed();
    if (text.isEmpty()) return false;
    if (!text.contains(u"://"_s)) text.prepend(u"http://"_s);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(u"http"_s, Qt::CaseInsensitive) != 0) return false;
    if (url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return false;
    if (!url.path().isEmpty() && url.path() != u"/"_s) return false;
    a_host = url.host();
    a_port = url.port(0);
    return true;
}

QString ServerAddress_ForEdit(const TDbLocationCfg* a_cfg) {
    if (!a_cfg) return QString();
    if (a_cfg->FLAN_Port > 0 && !a_cfg->FLAN_Address.isEmpty())
        return a_cfg->FLAN_Address + u":"_s + QString::number(a_cfg->FLAN_Port);
    return a_cfg->FLAN_Address;
}

bool ServerAddress_IntoCfg(const QString& a_typed, TDbLocationCfg* a_cfg) {
    if (!a_cfg) return false;
    QString host;
    int32_t port = 0;
    const bool url = ServerAddress_Parse(a_typed, host, port);
    if (url) {
        a_cfg->FLAN_Address = host;
        a_cfg->FLAN_Port = port;
    } else {
        QString text = a_typed;
        text.remove(u'\r').remove(u'\n');
        a_cfg->FLAN_Address = text.trimmed();
    }
    a_cfg->FLAN_UseHttps = false;
    return url && a_cfg->LANAddress_IsValid();
}

QString ServerAddress_HostAndPort(const TDbLocationCfg* a_cfg) { return ServerAddress_ForEdit(a_cfg); }

}  // namespace serverlink_ui
