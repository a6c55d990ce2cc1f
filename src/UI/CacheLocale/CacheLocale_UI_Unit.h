#pragma once
// What the maintenance views behind the settings view share: the list that shows their rows
// (section titles and items with a detail line), a tool bar, a waiting overlay that takes the
// input, and the way work goes to a pool task and comes back queued with the view as context
// (dropped when the view is gone; the task touches nothing of the view).

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/CacheLocale_Riga_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QHBoxLayout;

namespace cachelocale_ui {

// Rows of the list: the tag in Qt::UserRole, the header flag in Qt::UserRole + 1; the display
// text is the row's text and detail on two lines, drawn with the detail in a lighter grey.
constexpr int kRuoloTag = Qt::UserRole;
constexpr int kRuoloIntestazione = Qt::UserRole + 1;
constexpr int kRuoloTesto = Qt::UserRole + 2;
constexpr int kRuoloDettaglio = Qt::UserRole + 3;
constexpr int kAltezzaRiga = 44;

QListWidget* NuovaLista(QWidget* a_parent, const QString& a_objectName);
void RiempiLista(QListWidget* a_lista, const TCacheLocale_Righe& a_righe);
// The bar of commands under a tool bar: a light band, the buttons on it added by the caller.
QWidget* NuovaBarraComandi(QWidget* a_parent, QHBoxLayout*& a_riga);

// A tool bar with a centred title, a left button and room for a right one.
struct TBarra {
    QWidget* Barra = nullptr;
    QLabel* Titolo = nullptr;
    QPushButton* Sinistro = nullptr;
    QHBoxLayout* Riga = nullptr;
};
TBarra NuovaBarra(QWidget* a_parent, const QString& a_nomeSinistro, uint32_t a_sfondo = 0xFFF7F7F7, uint32_t a_testo = 0xFF333333);
QPushButton* NuovoPulsante(QWidget* a_parent, const QString& a_objectName, const QString& a_testo, uint32_t a_colore = 0xFF1E90FF);

// A translucent layer over its parent with a centred "Attendere" panel; it follows the parent's size.
class TAttesa final : public QWidget {
public:
    explicit TAttesa(QWidget* a_parent);
    void Mostra();
    void Nascondi();

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    QWidget* rWait;
    QProgressBar* AniIndicator1;
};

// a_work on a pool task (exceptions are recorded and give a default result), then a_done on the
// main thread with a_context alive.
template <typename T>
void SuTask(QObject* a_context, const QString& a_origine, std::function<T()> a_work, std::function<void(T)> a_done) {
    QPointer<QObject> ctx(a_context);
    QThreadPool::globalInstance()->start([ctx, a_origine, work = std::move(a_work), done = std::move(a_done)]() mutable {
        T risultato{};
        (void)TUIExceptionGuard::Esegui(a_origine, [&] { risultato = work(); });
        // The context is checked on the main thread, where it is freed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [ctx, done = std::move(done), risultato = std::move(risultato), a_origine]() mutable {
                if (!ctx) return;
                (void)TUIExceptionGuard::Esegui(a_origine, [&] { done(std::move(risultato)); });
            },
            Qt::QueuedConnection);
    });
}

}  // namespace cachelocale_ui
