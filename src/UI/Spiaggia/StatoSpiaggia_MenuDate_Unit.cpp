/*
 * Builds a grid of eleven buttons and turns a press into a day or a period for the window. Mostra
 * computes the dates into FDati and writes the button texts from them. A press goes through
 * ButtonClick to Click, which picks the dates, then to Nascondi_Periodo, which puts the menu away
 * and hands the choice to the window's callbacks. Mostra has to run before Click, since entries 3
 * to 9 read the dates it left in FDati.
 */
#include "UI/Spiaggia/StatoSpiaggia_MenuDate_Unit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <utility>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

// The argument is moved into FF, so the body reads FF only. Each callback in it has to be set
// before a method calls it, as an empty std::function throws.
TStatoSpiaggia_MenuDate::TStatoSpiaggia_MenuDate(TFinestra a_finestra) : FF(std::move(a_finestra)) {
    crSelectDateMenu = new QFrame(FF.Finestra);
    // The style sheet's #crSelectDateMenu rule matches this name: change one alone and the frame
    // loses its gradient and border.
    crSelectDateMenu->setObjectName(u"crSelectDateMenu"_s);
    crSelectDateMenu->setStyleSheet(
        u"#crSelectDateMenu{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #DDDDDD,stop:1 #FFFFFF);"
        u"border:1px solid #BBBBBB;border-radius:4px;}"
        u"QLabel[header=\"1\"]{border-top:2px solid #FF4500;color:#333333;padding-top:4px;font-weight:bold;}"
        u"QToolButton{min-height:38px;font-size:14px;}"_s);
    auto* g = new QGridLayout(crSelectDateMenu);
    g->setContentsMargins(10, 10, 10, 10);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    // The index is both the slot in FPulsanti and the code Click receives: Mostra writes button 3
    // as b[3] and Click handles it as case 3.
    auto pulsante = [&](int a_i, const QString& a_t) {
        auto* b = new QToolButton(crSelectDateMenu);
        b->setText(a_t);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // 200 ms after the click, once however often it is tapped meanwhile.
        QObject::connect(b, &QToolButton::clicked, FF.Finestra, [this, b, a_i] { ButtonClick(b, [this, a_i] { Click(a_i); }); });
        FPulsanti[a_i] = b;
        return b;
    };
    auto intestazione = [&](const QString& a_t) {
        auto* l = new QLabel(a_t, crSelectDateMenu);
        l->setProperty("header", u"1"_s);
        return l;
    };
    g->addWidget(pulsante(0, u"\u25C0"_s), 0, 0);
    g->addWidget(pulsante(1, u"Oggi"_s), 0, 1);
    g->addWidget(pulsante(2, u"\u25B6"_s), 0, 2);
    g->addWidget(intestazione(u"Questa settimana"_s), 1, 0, 1, 3);
    // The ## texts are placeholders that Mostra replaces; buttons 0, 1, 2, 8 and 10 keep the text
    // given here.
    g->addWidget(pulsante(3, u"Sab ##"_s), 2, 0);
    g->addWidget(pulsante(4, u"Dom ##"_s), 2, 1);
    txtSelectDateMenu_NextWeek_Header = intestazione(u"Prossima settimana"_s);
    g->addWidget(txtSelectDateMenu_NextWeek_Header, 3, 0, 1, 3);
    g->addWidget(pulsante(5, u"Lun ##"_s), 4, 0);
    g->addWidget(pulsante(6, u"Sab ##"_s), 4, 1);
    g->addWidget(pulsante(7, u"Dom ##"_s), 4, 2);
    g->addWidget(pulsante(8, u"7gg"_s), 5, 0, 1, 3);
    g->addWidget(intestazione(u"Lunga durata"_s), 6, 0, 1, 3);
    g->addWidget(pulsante(9, u"Stagionale"_s), 7, 0, 1, 3);
    FPulsanti[9]->setMinimumHeight(54);
    g->addWidget(pulsante(10, u"Annulla"_s), 8, 0, 1, 3);
    crSelectDateMenu->setFixedWidth(300);
    // Qt shows a child along with its parent unless it was explicitly hidden, so without this the
    // menu would appear with the window.
    crSelectDateMenu->hide();
}

QWidget* TStatoSpiaggia_MenuDate::Widget() const { return crSelectDateMenu; }
bool TStatoSpiaggia_MenuDate::Visibile() const { return crSelectDateMenu->isVisible(); }

void TStatoSpiaggia_MenuDate::Mostra() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("SelectDateMenu_Mostra");
    FDati = TSelectDateMenu_Calcolo::Calcola();
    const TSelectDateMenu_Dati& m = FDati;
    auto* b = FPulsanti;
    b[0]->setToolTip(FormatDateTime(u"ddddd"_s, m.Ieri));
    b[2]->setToolTip(FormatDateTime(u"ddddd"_s, m.Domani));
    b[3]->setText(m.ThisSaturday_Testo);
    b[3]->setEnabled(m.ThisSaturday_Abilitato);
    b[4]->setText(m.ThisSunday_Testo);
    b[4]->setEnabled(m.ThisSunday_Abilitato);
    txtSelectDateMenu_NextWeek_Header->setText(m.NextWeek_Header);
    b[5]->setText(m.NextWeek_Mon_Testo);
    b[6]->setText(m.NextWeek_Sat_Testo);
    b[7]->setText(m.NextWeek_Sun_Testo);
    b[9]->setText(m.Season_Testo);
    b[9]->setEnabled(m.Season_Abilitato);
    FF.Copertura_AnimaIngresso();
    crSelectDateMenu->adjustSize();
    // With the fixed width of 300, a window 1000 wide gives x = 350.
    crSelectDateMenu->move((FF.Finestra->width() - crSelectDateMenu->width()) / 2, 50);
    // Raised after the cover has been called in, so that the menu ends on top of its siblings and
    // takes the taps.
    crSelectDateMenu->raise();
    crSelectDateMenu->show();
}

void TStatoSpiaggia_MenuDate::Click(int32_t a_pulsante) {
    const TSelectDateMenu_Dati& m = FDati;
    switch (a_pulsante) {
        // A TDateTime counts days, so subtracting 1.0 goes back 24 hours and DateOf drops the
        // time: 45000.75 becomes 44999. Cases 0 to 2 read the clock at the click, not FDati.
        case 0: Nascondi_Periodo(DateOf(TClock::Now() - 1.0), 0); break;
        case 1: Nascondi_Periodo(TClock::Today(), 0); break;
        case 2: Nascondi_Periodo(DateOf(TClock::Now() + 1.0), 0); break;
        case 3: Nascondi_Periodo(m.ThisSaturday, 0); break;
        case 4: Nascondi_Periodo(m.ThisSunday, 0); break;
        case 5: Nascondi_Periodo(m.NextWeek_Mon, 0); break;
        case 6: Nascondi_Periodo(m.NextWeek_Sat, 0); break;
        case 7: Nascondi_Periodo(m.NextWeek_Sun, 0); break;
        case 8: Nascondi_Periodo(m.NextWeek_Mon, m.NextWeek_Sun); break;
        case 9: Nascondi_Periodo(m.Season_Da, m.Season_A); break;
        default: Nascondi_Periodo(0, 0); break;  // "Annulla"
    }
}

void TStatoSpiaggia_MenuDate::Nascondi_Periodo(TDateTime a_da, TDateTime a_a) {
    // Hidden, behind the rest and out of the window, keeping its size.
    QFrame* menu = crSelectDateMenu;
    menu->hide();
    menu->lower();
    menu->move(-(menu->width() + 100), -(menu->height() + 100));
    FF.Copertura_Nascondi(true);
    // "Annulla" arrives as 0, 0 and stops here: menu and cover are gone and the period is left as
    // it was.
    if (a_da <= 0) return;
    // The wait lets the hiding reach the screen before the period changes. Monday with Sunday sets
    // a period, Saturday with 0 a single day.
    TTimerOneShot::Start(200, FF.Finestra, [this, a_da, a_a] {
        if (a_a > 0) FF.Periodo_Imposta_DaA(a_da, a_a);
        else FF.Periodo_Imposta_Giorno(a_da);
    });
}

void TStatoSpiaggia_MenuDate::Chiudi() {
    crSelectDateMenu->hide();
    FF.Copertura_Nascondi(true);
}
