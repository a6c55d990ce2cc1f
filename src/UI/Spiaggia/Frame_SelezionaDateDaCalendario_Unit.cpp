/*
 * Builds a three-tab panel for choosing a period of days and hands the result to its owner through
 * a callback. The month tab needs the OK button, while the quick and season tabs choose with a
 * click that ends in ChiudiConPeriodo. Both roads, and cancelling too, meet in DoOnClose_Timer,
 * which stores the choice before the callback runs so that Scelta() can be read from inside it.
 * The owner sets a model first, then calls PreparaPerAnimazioneDiIngresso, which unlocks closing
 * again. The quick and season tabs are filled when they are entered, not when the panel opens.
 */
#include "UI/Spiaggia/Frame_SelezionaDateDaCalendario_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include "App/BeachView_CmdParams_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Frame_SelezionaDateDaCalendario_Unit_detail {

// Makes a fixed-size button owned by a_parent. The object name is read as Latin-1, so a_nome
// should stay plain ASCII like the names passed here.
QPushButton* Pulsante(QWidget* a_parent, int a_w, int a_h, const char* a_nome, const QString& a_css) {
    auto* b = new QPushButton(a_parent);
    b->setObjectName(QString::fromLatin1(a_nome));
    b->setFixedSize(a_w, a_h);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(a_css);
    return b;
}

// Returns the framed box and hands its inner layout back through a_corpo, with the title already
// in it, so whatever the caller adds lands below the title. Each call overwrites a_corpo: the
// constructor uses one variable for both boxes and must finish filling the first before asking for
// the second. The style is bound to the object name so that the border isn't inherited by the
// widgets inside.
QWidget* Riquadro(QWidget* a_parent, const QString& a_titolo, const QString& a_coloreTitolo, QVBoxLayout*& a_corpo) {
    auto* r = new QWidget(a_parent);
    r->setAttribute(Qt::WA_StyledBackground, true);
    r->setObjectName(u"rectVeloce"_s);
    r->setStyleSheet(u"#rectVeloce{background:#FFFFFF;border:1px solid #DAA520;border-radius:8px;}"_s);
    a_corpo = new QVBoxLayout(r);
    a_corpo->setContentsMargins(12, 8, 12, 12);
    auto* t = new QLabel(a_titolo, r);
    t->setStyleSheet(u"color:%1;font-size:15px;font-weight:bold;"_s.arg(a_coloreTitolo));
    a_corpo->addWidget(t);
    return r;
}

}  // namespace Frame_SelezionaDateDaCalendario_Unit_detail

using namespace Frame_SelezionaDateDaCalendario_Unit_detail;

TFrame_SelezionaDateDaCalendario::TFrame_SelezionaDateDaCalendario(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_SelezionaDateDaCalendario"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_SelezionaDateDaCalendario{background:#EAE0FF;}"_s);
    resize(420, 640);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(1, 0, 1, 0);
    v->setSpacing(0);
    lblTitle = new QLabel(u"Periodo di osservazione della spiaggia"_s, this);
    lblTitle->setObjectName(u"rectTitle"_s);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFixedHeight(50);
    lblTitle->setStyleSheet(u"#rectTitle{background:#EFEFEF;border:1px solid #008000;border-top-left-radius:5px;"
                            u"border-top-right-radius:5px;color:#DAA520;font-size:16px;font-weight:bold;}"_s);
    v->addWidget(lblTitle);
    tc = new QTabWidget(this);
    tc->setDocumentMode(true);
    v->addWidget(tc, 1);

    auto* tiCalendario = new QWidget;
    tiCalendario->setStyleSheet(u"background:#F5F0FF;"_s);
    auto* lc = new QVBoxLayout(tiCalendario);
    lc->setContentsMargins(12, 12, 12, 2);
    // The page margins set just above (12 left, 12 right, 12 top, 2 bottom) are counted again as
    // 24 and 14 in Ridisegna; change them together.
    FView_Calendario = new TFrame_CalendarioMensile(tiCalendario, true);
    lc->addWidget(FView_Calendario, 1, Qt::AlignHCenter | Qt::AlignTop);
    FPaginaCalendario = tiCalendario;
    tc->addTab(tiCalendario, QString());

    auto* tiVeloce = new QWidget;
    tiVeloce->setObjectName(u"tiVeloce"_s);
    tiVeloce->setAttribute(Qt::WA_StyledBackground, true);
    tiVeloce->setStyleSheet(u"#tiVeloce{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #888888,stop:1 #DFDFDF);}"_s);
    auto* lv = new QVBoxLayout(tiVeloce);
    lv->setContentsMargins(12, 12, 12, 12);
    lv->setSpacing(12);
    const QString cssGiorno = u"QPushButton{background:#87CEFA;border-radius:6px;color:#0D47A1;font-size:13px;font-weight:bold;}"_s;
    const QString cssPeriodo = u"QPushButton{background:#C0C0C0;border-radius:6px;color:#0D47A1;font-size:13px;font-weight:bold;}"_s;
    QVBoxLayout* corpo = nullptr;
    QWidget* uno = Riquadro(tiVeloce, u"1 giorno"_s, u"#C7DA20"_s, corpo);
    auto* rigaUno = new QHBoxLayout;
    // Each tuple carries the addresses of two member pointers, so the loop creates the button and
    // label and stores them straight into the fields that TabVeloce_Aggiorna later fills with
    // text.
    for (auto [b, t, nome, nomeT] : {std::tuple{&btnUnGiorno_Oggi, &txtUnGiorno_Oggi_Stagione, "btnUnGiorno_Oggi", "txtUnGiorno_Oggi_Stagione"},
                                     std::tuple{&btnUnGiorno_Domani, &txtUnGiorno_Domani_Stagione, "btnUnGiorno_Domani",
                                                "txtUnGiorno_Domani_Stagione"}}) {
        auto* col = new QVBoxLayout;
        *b = Pulsante(uno, 129, 49, nome, cssGiorno);
        *t = new QLabel(uno);
        (*t)->setObjectName(QString::fromLatin1(nomeT));
        (*t)->setStyleSheet(u"color:#616161;font-size:12px;"_s);
        (*t)->setAlignment(Qt::AlignCenter);
        col->addWidget(*b, 0, Qt::AlignHCenter);
        col->addWidget(*t);
        rigaUno->addLayout(col);
    }
    corpo->addLayout(rigaUno);
    lv->addWidget(uno);
    QWidget* piu = Riquadro(tiVeloce, u"Periodo"_s, u"#7ADA20"_s, corpo);
    auto* rigaPiu = new QHBoxLayout;
    btnVeloce_PiuGG_10 = Pulsante(piu, 80, 49, "btnVeloce_PiuGG_10", cssPeriodo);
    btnVeloce_PiuGG_20 = Pulsante(piu, 80, 49, "btnVeloce_PiuGG_20", cssPeriodo);
    btnVeloce_PiuGG_30 = Pulsante(piu, 80, 49, "btnVeloce_PiuGG_30", cssPeriodo);
    for (QPushButton* b : {btnVeloce_PiuGG_10, btnVeloce_PiuGG_20, btnVeloce_PiuGG_30}) rigaPiu->addWidget(b);
    corpo->addLayout(rigaPiu);
    auto* daOggi = new QLabel(u"a partire da oggi"_s, piu);
    daOggi->setStyleSheet(u"color:#EDC35C;font-size:13px;"_s);
    daOggi->setAlignment(Qt::AlignCenter);
    corpo->addWidget(daOggi);
    lv->addWidget(piu);
    lv->addStretch(1);
    tc->addTab(tiVeloce, QString());

    // Created without a parent: addTab below gives it to the tab widget, which then owns it. The
    // order of the three addTab calls fixes the indexes 0, 1 and 2 that Traduci, tcChange and
    // PulsantiPerTab test.
    lvStagioni = new QListWidget;
    lvStagioni->setObjectName(u"lvStagioni"_s);
    lvStagioni->setStyleSheet(u"QListWidget{background:#FFFFFF;border:none;} QListWidget::item{padding-left:10px;}"_s);
    // The filter sits on the viewport because a scroll area receives its mouse presses there, not
    // on the list widget itself.
    lvStagioni->viewport()->installEventFilter(this);
    tc->addTab(lvStagioni, QString());

    auto* rBottom = new QWidget(this);
    rBottom->setObjectName(u"rBottom"_s);
    rBottom->setAttribute(Qt::WA_StyledBackground, true);
    rBottom->setStyleSheet(u"#rBottom{background:#E8E8E8;}"_s);
    rBottom->setFixedHeight(75);
    auto* hb = new QHBoxLayout(rBottom);
    hb->addStretch(1);
    btnAnnulla = Pulsante(rBottom, 129, 45, "btnAnnulla",
                          u"QPushButton{background:#FFFFFF;border:1px solid #C8C8C8;border-radius:6px;color:#FF4500;font-size:13px;}"_s);
    btnOK = Pulsante(rBottom, 129, 45, "btnOK",
                     u"QPushButton{background:#FFFFFF;border:1px solid #C8C8C8;border-radius:6px;color:#228B22;font-size:13px;}"_s);
    hb->addWidget(btnAnnulla);
    // The layout owns the spacer once it is added. The pointer is kept so that PulsantiPerTab can
    // shrink the gap when OK is hidden.
    FSpazioOK = new QSpacerItem(31, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    hb->addItem(FSpazioOK);
    hb->addWidget(btnOK);
    hb->addStretch(1);
    v->addWidget(rBottom);

    // The shadow starts switched off and is enabled by PreparaPerAnimazioneDiIngresso.
    // setGraphicsEffect hands it to the widget, which deletes it.
    auto* ombra = new QGraphicsDropShadowEffect(this);
    ombra->setOffset(3, 3);
    ombra->setBlurRadius(12);
    ombra->setColor(QColor(0, 0, 0, 153));
    ombra->setEnabled(false);
    setGraphicsEffect(ombra);

    // Connected only after the tabs and the bottom bar exist. Adding the first page already emits
    // currentChanged, and tcChange at that moment would reach btnOK and FSpazioOK while they are
    // still null.
    connect(tc, &QTabWidget::currentChanged, this, [this] { tcChange(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { CloseView(); });
    // Today is read at the click, not when the panel is built, so a panel kept alive for days
    // still starts from the current date.
    connect(btnUnGiorno_Oggi, &QPushButton::clicked, this, [this] { ChiudiConPeriodo(1, false, TClock::Today()); });
    connect(btnUnGiorno_Domani, &QPushButton::clicked, this,
            [this] { ChiudiConPeriodo(1, false, DateTimeCore::IncDay(TClock::Today(), 1)); });
    connect(btnVeloce_PiuGG_10, &QPushButton::clicked, this, [this] { ChiudiConPeriodo(10, false, TClock::Today()); });
    connect(btnVeloce_PiuGG_20, &QPushButton::clicked, this, [this] { ChiudiConPeriodo(20, false, TClock::Today()); });
    connect(btnVeloce_PiuGG_30, &QPushButton::clicked, this, [this] { ChiudiConPeriodo(30, false, TClock::Today()); });
    connect(lvStagioni, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { lvStagioniItemClick(i); });
    // The tabs were added with empty captions and the buttons without text; Traduci supplies them.
    // PulsantiPerTab then brings the bottom bar in line with the starting tab.
    Traduci();
    PulsantiPerTab();
}

TFrame_SelezionaDateDaCalendario::~TFrame_SelezionaDateDaCalendario() = default;

// Sets the texts that don't depend on the date. Those of the today and tomorrow buttons contain a
// date and belong to TabVeloce_Aggiorna.
void TFrame_SelezionaDateDaCalendario::Traduci() {
    tc->setTabText(0, TTraduci::Id(2536));
    tc->setTabText(1, TTraduci::Id(2537));
    tc->setTabText(2, TTraduci::Id(2538));
    btnAnnulla->setText(TTraduci::Id(533));
    btnOK->setText(TTraduci::Id(534));
    btnVeloce_PiuGG_10->setText(Format(TTraduci::Id(2549), {10}));
    btnVeloce_PiuGG_20->setText(Format(TTraduci::Id(2549), {20}));
    btnVeloce_PiuGG_30->setText(Format(TTraduci::Id(2549), {30}));
}

// Stores the model without drawing it; the calendar takes the period at the next Ridisegna.
// Clearing the flag makes the quick tab rewrite its dates and season names the next time it is
// entered.
void TFrame_SelezionaDateDaCalendario::ImpostaModello(std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_modello) {
    FModello = std::move(a_modello);
    FModelToView_TabVeloce_Eseguito = false;
    Traduci();
}

void TFrame_SelezionaDateDaCalendario::Ridisegna() {
    if (!FModello || !FView_Calendario) return;
    // The calendar draws a square as wide as itself: as wide as its page allows, and no taller
    // than the page below its month and date bars.
    if (layout()) layout()->activate();
    // Page margins come off both sides, and the bars off the height. With a page of 418 by 560 the
    // width allows 394 and the height 560 - 14 - 153 = 393, so the side is 393. Below 240 the
    // floor wins, even if the page is smaller. The layout is activated first because otherwise the
    // page could still report its old size.
    const int lato = std::max(240, std::min(FPaginaCalendario->width() - 24, FPaginaCalendario->height() - 14 - kBarreCalendario));
    FView_Calendario->setFixedWidth(lato);
    FView_Calendario->Prepara(true, FModello->GetDataDa(), FModello->GetDataA(), true, 0, 0xFFFFFFFF);
}

// Resizes of a hidden panel are skipped, since PreparaPerAnimazioneDiIngresso redraws anyway
// before it opens.
void TFrame_SelezionaDateDaCalendario::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (isVisible()) Ridisegna();
}

// Resets what the previous opening left behind. Without clearing FOnClose_Timer_Executing the
// panel could not be closed a second time, and without dropping FScelta the old choice would still
// be readable.
void TFrame_SelezionaDateDaCalendario::PreparaPerAnimazioneDiIngresso() {
    if (graphicsEffect()) graphicsEffect()->setEnabled(true);
    FOnClose_Timer_Executing = false;
    FScelta.reset();
    // Going back to the first tab runs tcChange only if the index really changes, hence the
    // explicit PulsantiPerTab that follows.
    if (tc->currentIndex() != 0) tc->setCurrentIndex(0);
    PulsantiPerTab();
    Ridisegna();
}

void TFrame_SelezionaDateDaCalendario::AnimazioneDiAperturaTerminata() {
    // The keys go to the days at once: the arrows move over them, Enter picks one.
    if (tc->currentIndex() == 0 && FView_Calendario && FView_Calendario->imgCalendario->isVisible() && window()->isActiveWindow())
        FView_Calendario->imgCalendario->setFocus(Qt::OtherFocusReason);
    // A second redraw 120 ms later. The keyboard cursor is asked for after it, because Ridisegna
    // prepares the calendar anew, and only if the days still hold the focus by then.
    TTimerOneShot::Start(120, this, [this] {
        Ridisegna();
        if (FView_Calendario && FView_Calendario->imgCalendario->hasFocus()) FView_Calendario->CursoreDaTastiera_Mostra();
    });
}

// To be called before the panel is destroyed. Emptying FOnCloseProc also silences a close still
// waiting in DoOnClose_Timer, whose callback checks it before calling.
void TFrame_SelezionaDateDaCalendario::PrimaDiChiamareFree() {
    if (FView_Calendario) FView_Calendario->PrimaDiChiamareFree();
    FStagioniEspanse.reset();
    FOnCloseProc = nullptr;
}

void TFrame_SelezionaDateDaCalendario::PulsantiPerTab() {
    // Only the calendar needs a confirmation; the other tabs choose with a tap.
    const bool calendario = tc->currentIndex() == 0;
    btnOK->setVisible(calendario);
    // With OK hidden the gap goes to 0, so that the cancel button stands centred between the two
    // stretches. A spacer changed by changeSize has no effect until its layout is invalidated,
    // which is why the layout is refreshed by hand.
    FSpazioOK->changeSize(calendario ? 31 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (QLayout* l = btnOK->parentWidget()->layout()) {
        l->invalidate();
        l->activate();
    }
}

// Runs at every tab change. Both fill methods decide for themselves whether there is work to do,
// so switching back and forth is cheap.
void TFrame_SelezionaDateDaCalendario::tcChange() {
    PulsantiPerTab();
    if (tc->currentIndex() == 1) TabVeloce_Aggiorna();
    else if (tc->currentIndex() == 2) TabStagioni_Aggiorna();
}

void TFrame_SelezionaDateDaCalendario::btnOKClick() {
    if (tc->currentIndex() != 0) return;
    setFocus();
    TDateTime da = 0, a = 0;
    int32_t giorni = 0;
    // A period counts only with both dates set and at least one day, 0 being the empty date here.
    // Otherwise the message is shown and the panel stays open, with nothing stored.
    if (FView_Calendario->GetSelected(da, a, giorni) && da != 0 && a != 0 && giorni > 0) {
        DoOnClose_Timer(true, TSelezionaDataDaCalendarioModelFactory::Prepare_Period(da, a));
        return;
    }
    TDialogService::Get()->MostraMessaggio(TTraduci::Id(539));
}

void TFrame_SelezionaDateDaCalendario::TabVeloce_Aggiorna() {
    // Filled once per model: ImpostaModello clears the flag, so a new model brings fresh dates.
    if (FModelToView_TabVeloce_Eseguito) return;
    FModelToView_TabVeloce_Eseguito = true;
    const TDateTime oggi = TClock::Today(), domani = DateTimeCore::IncDay(oggi, 1);
    const QString formato = TTraduci::Id(2541);
    btnUnGiorno_Oggi->setText(TTraduci::Id(535) + u'\n' + FormatDateTime(formato, oggi));
    btnUnGiorno_Domani->setText(TTraduci::Id(536) + u'\n' + FormatDateTime(formato, domani));
    // The season's name only when exactly one season holds the day.
    const std::unique_ptr<TStagioneEspansa_List> stagioni = TStagioni_Factory::GetStagioni_Ordinate();
    // The counter goes up only for seasons that include the day, and the name is taken from the
    // first. If two overlapping seasons hold it, quante ends at 2 and the label is left empty, as
    // it is with no season or no list.
    auto nome = [&stagioni](TDateTime a_giorno) {
        QString n;
        int quante = 0;
        if (stagioni)
            for (const auto& s : stagioni->List())
                if (s->IncludeData(a_giorno) && ++quante == 1) n = s->Nome();
        return quante == 1 ? n : QString();
    };
    txtUnGiorno_Oggi_Stagione->setText(nome(oggi));
    txtUnGiorno_Domani_Stagione->setText(nome(domani));
}

void TFrame_SelezionaDateDaCalendario::TabStagioni_Aggiorna() {
    const std::shared_ptr<const TStagioni> stagioni = TStagioniApplicazione::Get();
    const QString uid = stagioni ? stagioni->UID_Di_CreazioneOggetto() : QString();
    // The list is rebuilt only when the identifier of the season set differs from the one last
    // shown. FStagioniEspanse is tested as well because, with no seasons loaded, uid is empty and
    // would match the initial empty field, so the first visit would build nothing.
    if (FStagioniEspanse && uid == FUID_Di_CreazioneOggetto_Stagione) return;
    FUID_Di_CreazioneOggetto_Stagione = uid;
    ++FStagioniCostruite;
    lvStagioni->setUpdatesEnabled(false);
    lvStagioni->clear();
    FStagioniEspanse = TElencoDi_DateEGGConsecutivi_Factory::DaStagioni();
    // Appends a row, since an item built with the list as parent is added at its end and owned by
    // it. The tag in UserRole is how lvStagioniItemClick recognises the row. Headers keep
    // ItemIsEnabled alone and so can't be selected, but they still report clicks.
    auto riga = [this](const QString& a_testo, const QString& a_dettaglio, int a_tag, bool a_intestazione) {
        auto* i = new QListWidgetItem(a_dettaglio.isEmpty() ? a_testo : a_testo + u'\n' + a_dettaglio, lvStagioni);
        i->setData(Qt::UserRole, a_tag);
        if (a_intestazione) {
            i->setFlags(Qt::ItemIsEnabled);
            i->setSizeHint(QSize(0, 30));
            i->setBackground(QColor(0xE0, 0xE0, 0xE0));
            QFont f = i->font();
            f.setBold(true);
            i->setFont(f);
        } else {
            i->setSizeHint(QSize(0, 60));
        }
        return i;
    };
    auto dettaglio = [](TDateTime a_da, TDateTime a_a, int32_t a_giorni) {
        return TTraduci::Id(2546) + FormatDateTime(u"ddddd"_s, a_da) + TTraduci::Id(2547) + FormatDateTime(u"ddddd"_s, a_a) +
               TTraduci::Id(2548) + QString::number(a_giorni);
    };
    TDateTime min = 0, max = 0;
    // The whole-season row spans from the earliest to the latest date found across the groups. It
    // is added before the seasons, so it stays on top, and is left out when no valid range exists.
    if (FStagioniEspanse->FindMinMax_InTuttiIGruppi(true, min, max) && min != 0 && max != 0) {
        FTuttaLaStagione_Valido = true;
        FTuttaLaStagione_DateStart = min;
        FTuttaLaStagione_DateEnd = max;
        FTuttaLaStagione_GG = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(min, max);
        riga(u"Stagionale"_s, dettaglio(min, max, FTuttaLaStagione_GG), kTagTuttaLaStagione, false);
    } else {
        // The fields outlive a rebuild, so they are cleared here; a range from the previous season
        // set must not remain marked as valid.
        FTuttaLaStagione_Valido = false;
        FTuttaLaStagione_DateStart = FTuttaLaStagione_DateEnd = 0;
        FTuttaLaStagione_GG = 0;
    }
    const TDateTime oggi = TClock::Today();
    int gruppoPrecedente = 0;
    for (const TDataEGGConsecutivi_Item* s : FStagioniEspanse->ToArray()) {
        const TDateTime da = DateOf(s->DataOraIniziale()), a = DateOf(s->GetDateEnd());
        // Times are cut off first so that whole days are compared, both ends included. With today
        // at 10 July, a season from 1 June to 31 August gives 2 (running), one ended on 5 July
        // gives 1 (past) and one starting on 15 July gives 3 (to come). The number is also the
        // index into kTesto.
        const int gruppo = (da <= oggi && oggi <= a) ? 2 : (a < oggi) ? 1 : (da > oggi) ? 3 : 0;
        // A header goes in wherever the group changes from the row before. Starting from 0
        // guarantees one above the first season. Grouping relies on the order of ToArray: a group
        // that came back later would get a second header.
        if (gruppo != gruppoPrecedente) {
            static const int kTesto[4] = {2545, 2543, 2542, 2544};
            riga(TTraduci::Id(kTesto[gruppo]), QString(), kTagIntestazione, true);
        }
        gruppoPrecedente = gruppo;
        // The season's ViewModelId becomes the tag that FindViewModelId looks up at the click. It
        // shares its numbers with kTagIntestazione (0) and kTagTuttaLaStagione (-999), so an id
        // equal to either would be taken for that kind of row.
        QListWidgetItem* i = riga(s->DisplayText(), dettaglio(da, a, s->NumeroDiGiorni()), s->ViewModelId(), false);
        if (gruppo == 2) i->setForeground(QColor(0xFF1E90FF));
    }
    lvStagioni->setUpdatesEnabled(true);
}

// Notes the row under the press, or -1 on empty space, and lets the event go on so that the list
// handles it as usual.
bool TFrame_SelezionaDateDaCalendario::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == lvStagioni->viewport() && a_event->type() == QEvent::MouseButtonPress) {
        const QListWidgetItem* i = lvStagioni->itemAt(static_cast<QMouseEvent*>(a_event)->position().toPoint());
        FRigaPremuta = i ? lvStagioni->row(i) : -1;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

void TFrame_SelezionaDateDaCalendario::lvStagioniItemClick(QListWidgetItem* a_item) {
    if (!a_item) return;
    const int tag = a_item->data(Qt::UserRole).toInt();
    if (tag == kTagIntestazione) return;
    // The click counts only if the press began on the same row. The selection is cleared in either
    // case, so no row stays highlighted.
    const bool dentro = FRigaPremuta == lvStagioni->row(a_item);
    lvStagioni->clearSelection();
    if (!dentro) return;
    if (tag == kTagTuttaLaStagione) {
        if (FTuttaLaStagione_Valido) ChiudiConPeriodo(FTuttaLaStagione_GG, true, FTuttaLaStagione_DateStart);
        return;
    }
    // The tag is looked up at the click instead of keeping a pointer in the row; an id that is not
    // found closes nothing.
    if (const TDataEGGConsecutivi_Item* s = FStagioniEspanse ? FStagioniEspanse->FindViewModelId(tag) : nullptr)
        ChiudiConPeriodo(s->NumeroDiGiorni(), false, s->DataOraIniziale());
}

// Turns a start and a number of days into a choice. Both ends count, so 10 days from 1 July end on
// 10 July, 9 days later. A single day becomes a whole-day date instead of a period. For the whole
// season the days and the start are ignored.
void TFrame_SelezionaDateDaCalendario::ChiudiConPeriodo(int32_t a_giorni, bool a_stagionale, TDateTime a_dataDa) {
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> m;
    if (a_stagionale) m = TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale();
    else if (a_giorni == 1) m = TSelezionaDataDaCalendarioModelFactory::Prepare_Date(a_dataDa, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    else m = TSelezionaDataDaCalendarioModelFactory::Prepare_Period(a_dataDa, DateTimeCore::IncDay(DateOf(a_dataDa), a_giorni - 1));
    DoOnClose_Timer(true, std::move(m));
}

// Cancelling takes the same road as a choice, with an empty model, so Scelta() returns null.
void TFrame_SelezionaDateDaCalendario::CloseView() { DoOnClose_Timer(false, nullptr); }

void TFrame_SelezionaDateDaCalendario::DoOnClose_Timer(bool a_ok, std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_modello) {
    // The first request wins: a cancel that arrives within the 30 ms after OK is dropped. The flag
    // stays set after the callback too, until PreparaPerAnimazioneDiIngresso clears it for the
    // next opening.
    if (FOnClose_Timer_Executing) return;
    FOnClose_Timer_Executing = true;
    // Stored before the timer starts, so the choice is in place when FOnCloseProc runs.
    FScelta = a_ok ? std::move(a_modello) : nullptr;
    TTimerOneShot::Start(30, this, [this, a_ok] {
        if (FOnCloseProc) FOnCloseProc(a_ok);
    });
}
