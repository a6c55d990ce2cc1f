/*
 * Gives the settings screens their sliding pages, their common card and band looks, a guarded
 * message box and a way to run work off the main thread. The background helper runs the work in
 * the global pool, turns exceptions into a failed outcome and queues the completion to the
 * application object's thread, where the caller's widgets can be touched.
 */
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TImpostazioni_Pagine::TImpostazioni_Pagine(QWidget* a_parent) : QStackedWidget(a_parent) {}

void TImpostazioni_Pagine::VaiA(QWidget* a_page, bool a_scorri, bool a_indietro) {
    // A null page or one that was never added to this stack is ignored, and the current page
    // stays.
    if (!a_page || indexOf(a_page) < 0) return;
    // This has to be read before the switch, since afterwards the current page would always equal
    // a_page.
    const bool cambia = currentWidget() != a_page;
    setCurrentWidget(a_page);
    if (!cambia || !a_scorri || width() <= 0) return;
    auto* anim = new QPropertyAnimation(a_page, "pos", a_page);
    anim->setDuration(200);
    // On a stack 800 wide the page starts at x = 800 going forward and at x = -800 going back, and
    // ends at 0 both ways. The animation is a child of the page, so it cannot outlive it.
    anim->setStartValue(QPoint(a_indietro ? -width() : width(), 0));
    anim->setEndValue(QPoint(0, 0));
    anim->setEasingCurve(QEasingCurve::OutCubic);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget* TImpostazioni_Ui::Card(QWidget* a_parent, const QString& a_titolo, QVBoxLayout*& a_contenuto) {
    auto* card = new QWidget(a_parent);
    card->setObjectName(u"ImpostazioniCard"_s);
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector limits the border and background to the card; a bare rule would be inherited
    // by the labels and edits inside it.
    card->setStyleSheet(u"#ImpostazioniCard { background: white; border: 1px solid %1; border-radius: 8px; }"_s.arg(
        TKitStyle::ColoreCss(TKitStyle::kGainsboro)));
    auto* l = new QVBoxLayout(card);
    l->setContentsMargins(14, 10, 14, 14);
    l->setSpacing(8);
    if (!a_titolo.isEmpty()) {
        auto* t = new QLabel(a_titolo, card);
        t->setStyleSheet(u"color: #6E6E6E; font-weight: bold;"_s);
        l->addWidget(t);
    }
    a_contenuto = l;
    return card;
}

QLabel* TImpostazioni_Ui::Banda(QWidget* a_parent, const QString& a_testo) {
    auto* b = new QLabel(a_testo, a_parent);
    b->setMinimumHeight(32);
    b->setContentsMargins(12, 0, 12, 0);
    b->setStyleSheet(u"background: #ECECEC; color: #505050; font-weight: bold;"_s);
    return b;
}

void TImpostazioni_Ui::Messaggio(const QString& a_testo) {
    TUIExceptionGuard::Esegui(u"Impostazioni.Messaggio"_s, [&] {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
    });
}

void Impostazioni_EseguiSuTask(QObject* a_contesto, std::function<bool(QString& a_messaggio)> a_lavoro,
                               std::function<void(bool a_ok, const QString& a_messaggio)> a_fine) {
    QPointer<QObject> contesto(a_contesto);
    // The work runs even if a_contesto is already gone, so it must not use the context or its
    // members; it should own or share what it needs.
    QThreadPool::globalInstance()->start([contesto, lavoro = std::move(a_lavoro), fine = std::move(a_fine)] {
        bool ok = false;
        QString messaggio;
        try {
            ok = lavoro(messaggio);
        } catch (const Exception& e) {
            // Text the work had put in the message before throwing is replaced by the exception's
            // own.
            ok = false;
            messaggio = e.Message();
        } catch (const std::exception& e) {
            ok = false;
            messaggio = QString::fromUtf8(e.what());
        } catch (...) {
            ok = false;
            messaggio = u"Errore sconosciuto."_s;
        }
        QMetaObject::invokeMethod(
            qApp,
            [contesto, fine, ok, messaggio] {
                // The context is tested here and not in the pool thread: widgets are destroyed on
                // this same thread, so it cannot vanish between the test and the call of fine.
                if (!contesto) return;
                TUIExceptionGuard::Esegui(u"Impostazioni.Task"_s, [&] { fine(ok, messaggio); });
            },
            Qt::QueuedConnection);
    });
}
