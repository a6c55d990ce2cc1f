/*
 * Lays out the parts the one-day views share and carries their row building from the main thread
 * to the global pool and back. The static builders return the column and the new widgets through
 * reference parameters, so a view can put its own content between the top section and the bottom
 * bar.
 */
#include "UI/Statistiche/Frame_Stat_SingleDay_Base_Unit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include "UI/Statistiche/Frame_Stat_ToolbarTop_SelectSingleDateButtons_Unit.h"

using namespace Qt::StringLiterals;

QWidget* TFrame_Stat_SingleDay_Base::SezioneSuperiore(QWidget* a_view, QVBoxLayout*& a_column) {
    a_column = new QVBoxLayout(a_view);
    a_column->setContentsMargins(0, 0, 0, 0);
    a_column->setSpacing(0);
    auto* top = new QWidget(a_view);
    top->setObjectName(u"lySectionTop"_s);
    top->setFixedHeight(96);
    // The section is only a child of a_view so far: the caller adds it to a_column, as
    // SezioneDelGiorno does.
    return top;
}

QWidget* TFrame_Stat_SingleDay_Base::SezioneDelGiorno(QWidget* a_view, QVBoxLayout*& a_column,
                                                      TStat_ToolbarTop_SelectSingleDate_Model& a_toolbar,
                                                      TFrame_Stat_ToolbarTop_SelectSingleDateButtons*& a_buttons) {
    QWidget* top = SezioneSuperiore(a_view, a_column);
    auto* h = new QHBoxLayout(top);
    h->addStretch(1);
    a_buttons = new TFrame_Stat_ToolbarTop_SelectSingleDateButtons(a_toolbar, top);
    a_buttons->setFixedWidth(303);
    h->addWidget(a_buttons);
    h->addStretch(1);
    a_column->addWidget(top);
    return top;
}

QWidget* TFrame_Stat_SingleDay_Base::BarraInferiore(QWidget* a_view, QVBoxLayout* a_column, QPushButton*& a_button) {
    auto* bar = new QWidget(a_view);
    auto* b = new QHBoxLayout(bar);
    a_button = new QPushButton(u"Apri in Excel"_s, bar);
    a_button->setEnabled(false);
    a_button->setVisible(false);
    b->addWidget(a_button);
    a_column->addWidget(bar);
    bar->hide();
    return bar;
}

void TFrame_Stat_SingleDay_Base::Avvia(std::function<std::function<void()>()> a_costruisci) {
    // Two requests in a row bring the count to 2; it falls as each result reaches the main thread.
    ++FBuildsPending;
    QPointer<TFrame_Stat_SingleDay_Base> self(this);
    QThreadPool::globalInstance()->start([self, a_costruisci = std::move(a_costruisci)] {
        // On the pool thread: a_costruisci must not touch widgets. CostruisciNelPool turns a
        // std::exception into text before it gets here.
        std::function<void()> mostra = a_costruisci();
        // Dropped when the view is gone by then (checked on the main thread, where it is freed).
        QMetaObject::invokeMethod(
            qApp,
            [self, mostra] {
                if (!self) return;
                // Lowered before mostra runs, so the count is already right if mostra reads it or
                // throws.
                --self->FBuildsPending;
                mostra();
            },
            Qt::QueuedConnection);
    });
}
