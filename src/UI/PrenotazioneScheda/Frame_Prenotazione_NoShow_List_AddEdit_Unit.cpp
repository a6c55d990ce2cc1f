/*
 * Two editors add no-show days to a booking: one takes a spot, a first day and a count of
 * consecutive days, the other takes a spot, a period and some weekdays. Both fill the spot box
 * from the booking, redraw a calendar preview after each change and leave the real check to the
 * no-show helpers on Save. They borrow the booking and the beach reading, which must stay alive
 * from Prepare to the close. FNonRispondere mutes the controls while code sets them, and input is
 * handled by short timers after its event. Shared building blocks live in the detail namespace.
 */
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_AddEdit_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>

#include "App/NoShow_Calendario_Unit.h"
#include "App/PO_NoShow_Helper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_Unit.h"
#include "Modelli/Disegno/LegendaStato_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_NoShow_List_AddEdit_Unit_detail {

TDateTime Giorno(TDateTime a) { return std::floor(a); }

// Turns the stored spot id into the code shown to the operator. The call also fills insieme, which
// is not needed here.
QString SpotText(const QString& a_spotId) {
    TIconeArea_Insieme_Enum insieme = 0;
    return SpotId_ResolveCode(a_spotId, insieme);
}

// The current spots of the booking in the order of their first days; a_testo makes the item text
// from the spot text, the first and last day and the number of days.
QList<TNoShow_VoceCombo> Voci(const TPrenotazione* a_po,
                              const std::function<QString(const QString&, TDateTime, TDateTime, int32_t)>& a_testo) {
    QList<TNoShow_VoceCombo> out;
    if (!a_po || !a_po->PosizioniSullaSpiaggia()) return out;
    for (const TPosizioneSullaSpiaggia* p : a_po->PosizioniSullaSpiaggia()->ToArray_PerDataIniziale(false)) {
        // Deleted spots get no entry, so a position in the box is not a position in the booking's
        // list. This is why each entry carries the spot's progressive number.
        if (!p || p->IsDeleted()) continue;
        TDateTime da = 0, a = 0;
        TPO_NoShow_Helper::GiorniDelPosto(a_po, p, da, a);
        // Both ends count: from day 45000 to day 45002 makes 3, and a single day makes 1.
        const int32_t n = int32_t(a - da) + 1;
        const QString spot = SpotText(p->CellaId);
        TNoShow_VoceCombo v;
        v.PSSNum = p->NumeroProgressivo;
        v.Testo = a_testo(spot, da, a, n);
        // The longer text for the label beside the icon: the spot on the first line, the days on
        // the second. Two days or more show the period with its length, one day shows just the
        // date.
        v.Info = spot + u'\n' +
                 (n >= 2 ? Format(u"%s - %s (%d giorni)"_s, {FormatDateTime(u"ddd dd/mm/yy"_s, da), FormatDateTime(u"ddd dd/mm/yy"_s, a), n})
                         : FormatDateTime(u"ddd dd/mm/yyyy"_s, da) + u" (1 giorno)"_s);
        out << v;
    }
    return out;
}

// Refills the box and the three maps together, so index, spot number and info text always belong
// to the same filling. The blocker keeps the box from reporting changes while it is half built.
void Riempi(QComboBox* a_cb, const QList<TNoShow_VoceCombo>& a_voci, QHash<int, int32_t>& a_iToN, QHash<int32_t, int>& a_nToI,
            QHash<int, QString>& a_iToT) {
    const QSignalBlocker b(a_cb);
    a_cb->clear();
    a_iToN.clear();
    a_nToI.clear();
    a_iToT.clear();
    for (const TNoShow_VoceCombo& v : a_voci) {
        const int i = a_cb->count();
        a_cb->addItem(v.Testo);
        a_iToN.insert(i, v.PSSNum);
        a_nToI.insert(v.PSSNum, i);
        a_iToT.insert(i, v.Info);
    }
    // Qt selects the first item when one is added to an empty box. Going back to -1 leaves the
    // choice of the spot to the caller or the operator.
    a_cb->setCurrentIndex(-1);
}

// Goes from the box index to the spot's number and then searches the booking again, so no spot
// pointer is kept between calls. Gives null with nothing selected, without a booking, or when the
// number is no longer found; 0 stands for no spot.
const TPosizioneSullaSpiaggia* Selezionata(const TPrenotazione* a_po, const QComboBox* a_cb, const QHash<int, int32_t>& a_iToN) {
    const int i = a_cb->currentIndex();
    const int32_t n = i >= 0 ? a_iToN.value(i, 0) : 0;
    return n > 0 && a_po && a_po->PosizioniSullaSpiaggia() ? a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(n) : nullptr;
}

// Empty when nothing is selected; the fallback text appears only when the index has no entry in
// the map.
QString InfoDi(const QComboBox* a_cb, const QHash<int, QString>& a_iToT) {
    const int i = a_cb->currentIndex();
    if (i < 0) return QString();
    return a_iToT.contains(i) ? a_iToT.value(i) : u"Informazioni non disponibili"_s;
}

QWidget* Titolo(const QString& a_testo, QWidget* a_parent, const QString& a_sfondo, const QString& a_colore) {
    auto* l = new QLabel(a_testo, a_parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedHeight(40);
    l->setStyleSheet(u"background:%1;color:%2;border:1px solid goldenrod;border-top-left-radius:8px;"
                     u"border-top-right-radius:8px;font-weight:bold;font-size:15px;"_s.arg(a_sfondo, a_colore));
    return l;
}

QPushButton* Pulsante(const QString& a_testo, const QString& a_hint, QWidget* a_parent) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setToolTip(a_hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumSize(110, 36);
    return b;
}

QDateEdit* Data(QWidget* a_parent) {
    auto* d = new QDateEdit(a_parent);
    d->setCalendarPopup(true);
    d->setDisplayFormat(u"ddd dd/MM/yyyy"_s);
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

void Mostra(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// The program's own exceptions carry their message as a QString; for the others the text of what()
// is read as UTF-8.
QString Messaggio(const std::exception& e) {
    if (const auto* ex = dynamic_cast<const Exception*>(&e)) return ex->Message();
    return QString::fromUtf8(e.what());
}

// The editors' panel: named, tinted and shadowed, with the title strip on top.
QVBoxLayout* Pannello(QWidget* a_w, const QString& a_nome, const QString& a_sfondo, const QString& a_titolo,
                      const QString& a_titoloSfondo, const QString& a_titoloTesto) {
    // The object name has two uses: it limits the style below to this widget, so the children do
    // not take its background, and Differito and ChiusuraDifferita pass it to the exception guard.
    a_w->setObjectName(a_nome);
    a_w->setAttribute(Qt::WA_StyledBackground, true);
    a_w->setStyleSheet(u"#"_s + a_nome + u"{background:"_s + a_sfondo + u";}"_s);
    auto* ombra = new QGraphicsDropShadowEffect(a_w);
    ombra->setBlurRadius(18);
    a_w->setGraphicsEffect(ombra);
    auto* v = new QVBoxLayout(a_w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Titolo(a_titolo, a_w, a_titoloSfondo, a_titoloTesto));
    return v;
}

void Sezione(QVBoxLayout* a_colonna, const QString& a_t, QWidget* a_parent) {
    auto* l = new QLabel(a_t, a_parent);
    l->setStyleSheet(u"font-weight:bold;color:#404040;"_s);
    a_colonna->addWidget(l);
}

// The spot's box, with its icon and its days beside it.
void RigaPosto(QVBoxLayout* a_colonna, QWidget* a_parent, QComboBox*& a_cb, QLabel*& a_img, QLabel*& a_info) {
    a_cb = new QComboBox(a_parent);
    a_cb->setCursor(Qt::PointingHandCursor);
    a_colonna->addWidget(a_cb);
    auto* info = new QHBoxLayout();
    a_img = new QLabel(a_parent);
    a_img->setFixedSize(32, 32);
    a_img->setScaledContents(true);
    a_info = new QLabel(a_parent);
    a_info->setWordWrap(true);
    info->addWidget(a_img);
    info->addWidget(a_info, 1);
    a_colonna->addLayout(info);
}

// The first three entries are common to both editors; the caller supplies the fourth, which
// explains the meaning of the outlined day in its own calendar.
QList<TNoShow_ColonnaCalendario::TVoceLegenda> Legenda(const TNoShow_ColonnaCalendario::TVoceLegenda& a_ultima) {
    return {{u"Presenza. Tocca per selezionare."_s, u"Giorni in cui il posto è occupato da questa prenotazione"_s, 0xFF1E90FF, 0},
            {u"No-Show"_s, u"Giorni in cui il cliente non si presenta"_s, 0xFFFFFF00, 0},
            {u"Occupati da altri"_s, u"Giorni occupati da altre prenotazioni"_s, 0xFFFF4500, 0},
            a_ultima};
}

void BarraPulsanti(QVBoxLayout* a_v, QWidget* a_parent, QPushButton*& a_annulla, QPushButton*& a_salva, const QString& a_stileSalva) {
    auto* barra = new QHBoxLayout();
    barra->setContentsMargins(10, 6, 10, 8);
    a_annulla = Pulsante(u"Annulla"_s, u"Annulla e chiude questa finestra"_s, a_parent);
    a_salva = Pulsante(u"Salva"_s, u"Salva e chiude questa finestra"_s, a_parent);
    a_salva->setStyleSheet(a_stileSalva);
    barra->addWidget(a_annulla);
    barra->addStretch(1);
    barra->addWidget(a_salva);
    a_v->addLayout(barra);
}

void MostraIcona(QLabel* a_img, const TPosizioneSullaSpiaggia* a_p) {
    // Cleared first, so that no spot, or a spot whose image cannot be loaded, does not leave the
    // previous icon on screen.
    a_img->clear();
    if (!a_p) return;
    QImage icona;
    LegendaStato_CaricaImmagine(a_p->CellaId, true, &icona);
    if (!icona.isNull()) a_img->setPixmap(QPixmap::fromImage(icona));
}

// Work after the event that asked for it, its faults caught and recorded.
void Differito(QWidget* a_w, uint32_t a_ms, std::function<void()> a_fai) {
    // The work is moved into the timer's closure, so it must not capture locals of the caller by
    // reference. The widget's name is read when the timer fires.
    TTimerOneShot::Start(a_ms, a_w, [a_w, fai = std::move(a_fai)] { (void)TUIExceptionGuard::Esegui(a_w->objectName(), fai); });
}

// Save and Cancel close once: a second tap while the first is pending does nothing.
void ChiusuraDifferita(QWidget* a_w, bool& a_inCorso, std::function<void()> a_fai) {
    // a_inCorso is held by reference until after a_fai has run, so it must be a member of the
    // editor, and the callback called from a_fai must not delete the editor directly.
    if (a_inCorso) return;
    a_inCorso = true;
    TTimerOneShot::Start(60, a_w, [a_w, &a_inCorso, fai = std::move(a_fai)] {
        (void)TUIExceptionGuard::Esegui(a_w->objectName(), fai);
        // Reset after a refusal or a caught fault too, so the operator can correct the input and
        // press Save again.
        a_inCorso = false;
    });
}

}  // namespace Frame_Prenotazione_NoShow_List_AddEdit_Unit_detail

namespace NSE = Frame_Prenotazione_NoShow_List_AddEdit_Unit_detail;

// ---------------------------------------------------------------------------------------------
// One consecutive run

TFrame_Prenotazione_NoShow_List_AddEdit::TFrame_Prenotazione_NoShow_List_AddEdit(QWidget* a_owner) : QWidget(a_owner) {
    auto* v = NSE::Pannello(this, u"Frame_Prenotazione_NoShow_List_AddEdit"_s, u"#EAEAEA"_s, u"Aggiungi un giorno o periodo consecutivo"_s,
                            u"#FFFFFF"_s, u"#202020"_s);
    auto* corpo = new QHBoxLayout();
    auto* colonna = new QVBoxLayout();
    colonna->setContentsMargins(10, 6, 10, 6);
    const auto sezione = [&](const QString& a_t) { NSE::Sezione(colonna, a_t, this); };
    sezione(u"Il posto"_s);
    NSE::RigaPosto(colonna, this, cbPosto, imgPosto, lblInfo);
    cbPosto->setToolTip(u"Posto spiaggia dove si verificano giorni no-show"_s);
    sezione(u"è libero nel giorno (o a partire dal giorno)"_s);
    dtData = NSE::Data(this);
    dtData->setToolTip(u"Giorno no-show, oppure Data iniziale del periodo no-show"_s);
    colonna->addWidget(dtData);
    sezione(u"per il numero di giorni consecutivi"_s);
    auto* contatore = new QHBoxLayout();
    edtNumero = new QLabel(this);
    edtNumero->setAlignment(Qt::AlignCenter);
    edtNumero->setFixedSize(90, 44);
    edtNumero->setStyleSheet(u"background:#FFFFFF;border:2px solid #1E90FF;font-size:20px;"_s);
    edtNumero->setToolTip(u"Numero di giorni no-show consecutivi.\nModificare utilizzando i pulsanti a lato"_s);
    btnMeno = new QToolButton(this);
    btnMeno->setText(u"−"_s);
    btnMeno->setToolTip(u"Tocca per diminuire il numero di giorni no-show"_s);
    btnPiu = new QToolButton(this);
    btnPiu->setText(u"+"_s);
    btnPiu->setToolTip(u"Tocca per aumentare il numero di giorni no-show"_s);
    // Holding a button down repeats its click, so each repeat passes through CambiaContatore and
    // its limits.
    for (QToolButton* b : {btnMeno, btnPiu}) {
        b->setAutoRepeat(true);
        b->setFixedSize(44, 44);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(u"font-size:20px;"_s);
    }
    contatore->addWidget(edtNumero);
    contatore->addWidget(btnMeno);
    contatore->addWidget(btnPiu);
    contatore->addStretch(1);
    colonna->addLayout(contatore);
    colonna->addStretch(1);
    corpo->addLayout(colonna, 1);
    FColonna = new TNoShow_ColonnaCalendario(this, u"§  Legenda  §"_s,
                                             NSE::Legenda({u"Oggi"_s, u"Oggi è evidenziato da un bordo di colore blu"_s, 0, 0xFF9400D3}),
                                             QString(), 212);
    FColonna->lblCalendario->setToolTip(u"Tocca un giorno prenotato (di colore blu) per selezionare la data no-show."_s);
    // The calendar column knows nothing of the booking: it reports the tapped day, and
    // CalendarioTap decides whether that day is acceptable.
    FColonna->FOnTap = [this](TDateTime a_g) { CalendarioTap(a_g); };
    corpo->addWidget(FColonna);
    v->addLayout(corpo, 1);
    NSE::BarraPulsanti(v, this, btnAnnulla, btnSalva,
                       u"QPushButton{background:#1E90FF;color:#FFFFFF;}QPushButton:disabled{background:#B0C4DE;}"_s);
    resize(683, 520);

    // The flag is tested when the signal arrives, not when the timer fires. A value set by code
    // while the flag is up therefore starts no deferred work, even though the flag is down again
    // 60 ms later.
    connect(cbPosto, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FNonRispondere) return;
        NSE::Differito(this, 60, [this] { DopoCambioPosto(); });
    });
    connect(dtData, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (FNonRispondere) return;
        NSE::Differito(this, 60, [this] { DopoCambioData(); });
    });
    connect(btnPiu, &QToolButton::clicked, this, [this] { PiuClick(); });
    connect(btnMeno, &QToolButton::clicked, this, [this] { MenoClick(); });
    connect(btnSalva, &QPushButton::clicked, this, [this] { SalvaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { AnnullaClick(); });
}

// Qt deletes the child widgets after this body, so FColonna can still be used by the cleanup.
TFrame_Prenotazione_NoShow_List_AddEdit::~TFrame_Prenotazione_NoShow_List_AddEdit() { PrimaDiChiamareFree(); }

// Lets go of the callback and the borrowed pointers. It only clears things, so calling it before
// the destructor does it again is harmless; a close that runs later finds no callback to call.
void TFrame_Prenotazione_NoShow_List_AddEdit::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FPO_Weak = nullptr;
    FLetturaSpiaggiaRisultato_Weak = nullptr;
    FDict_ComboBoxIndex_PSSNum.clear();
    FDict_PSSNum_ComboBoxIndex.clear();
    FDict_ComboBoxIndex_DateText.clear();
    FColonna->SvuotaCalendario();
}

void TFrame_Prenotazione_NoShow_List_AddEdit::PrepareLayout() { setFixedWidth(683); }

TDateTime TFrame_Prenotazione_NoShow_List_AddEdit::DataInizio() const { return DateTimeCore::FromQDate(dtData->date()); }

const TPosizioneSullaSpiaggia* TFrame_Prenotazione_NoShow_List_AddEdit::PosizioneSelezionata() const {
    return NSE::Selezionata(FPO_Weak, cbPosto, FDict_ComboBoxIndex_PSSNum);
}

// Common start of both ways of opening. The borrowed pointers are stored before the box is filled,
// because the selected spot is looked up through FPO_Weak. Everything is set with the controls
// muted, and one direct call at the end brings the screen up to date.
void TFrame_Prenotazione_NoShow_List_AddEdit::Prepara(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data, TPrenotazione* a_booking) {
    PrepareLayout();
    FColonna->rCerchio->hide();
    FLetturaSpiaggiaRisultato_Weak = a_data;
    FPO_Weak = a_booking;
    FOnCloseTimerExecuting = false;
    const int anno = DateTimeCore::YearOf(TClock::Today());
    FNonRispondere = true;
    NSE::Riempi(cbPosto,
                NSE::Voci(a_booking,
                          [anno](const QString& a_spot, TDateTime a_da, TDateTime a_a, int32_t a_n) {
                              // The year is left out when the spot's first day falls in the
                              // current year; that first day decides the format of both dates.
                              const QString f = DateTimeCore::YearOf(a_da) == anno ? u"dd/mm"_s : u"dd/mm/yy"_s;
                              return a_spot + u": "_s +
                                     (a_n >= 2 ? Format(u"%s - %s"_s, {FormatDateTime(f, a_da), FormatDateTime(f, a_a)}) : FormatDateTime(f, a_da));
                          }),
                FDict_ComboBoxIndex_PSSNum, FDict_PSSNum_ComboBoxIndex, FDict_ComboBoxIndex_DateText);
    dtData->setDate(DateTimeCore::ToQDate(TClock::Today()));
    FNumeroDiGG = 1;
    // With a single spot there is nothing to choose, so it is selected and the date moves to its
    // first day. With several, the box stays empty and the date stays on today.
    if (cbPosto->count() == 1) cbPosto->setCurrentIndex(0);
    if (const TPosizioneSullaSpiaggia* p = PosizioneSelezionata()) {
        TDateTime da = 0, a = 0;
        TPO_NoShow_Helper::GiorniDelPosto(FPO_Weak, p, da, a);
        dtData->setDate(DateTimeCore::ToQDate(da));
        FNumeroDiGG = 1;
    }
    FNonRispondere = false;
    MostraContatore();
    DopoCambioPosto();
}

void TFrame_Prenotazione_NoShow_List_AddEdit::Prepare_AddNew(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data, TPrenotazione* a_booking) {
    Prepara(a_data, a_booking);
}

// Opens on a given spot and day. The normal preparation runs first and is then corrected, again
// with the controls muted.
void TFrame_Prenotazione_NoShow_List_AddEdit::Prepare_AddNew_SpotIdDate(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data,
                                                                        TPrenotazione* a_booking, const QString& a_spotId,
                                                                        TDateTime a_giorno) {
    Prepara(a_data, a_booking);
    FNonRispondere = true;
    // The booking may hold the same spot id in more than one period, so the day is part of the
    // search. When no listed spot matches, the selection stays as Prepara left it.
    if (const TPosizioneSullaSpiaggia* p = a_booking ? a_booking->GetPSS_bySpotId_Date(a_spotId, a_giorno) : nullptr)
        if (FDict_PSSNum_ComboBoxIndex.contains(p->NumeroProgressivo)) cbPosto->setCurrentIndex(FDict_PSSNum_ComboBoxIndex.value(p->NumeroProgressivo));
    dtData->setDate(DateTimeCore::ToQDate(NSE::Giorno(a_giorno)));
    FNumeroDiGG = 1;
    FNonRispondere = false;
    MostraContatore();
    // Called by hand because the changes above were muted. It also moves the day into the spot's
    // days if it lies outside them.
    DopoCambioPosto();
}

// Not muted: a new index or date is handled like the operator's own input, 60 ms later. Setting
// the value already present sends no signal and does nothing.
void TFrame_Prenotazione_NoShow_List_AddEdit::SelezionaPosto(int a_index) { cbPosto->setCurrentIndex(a_index); }
void TFrame_Prenotazione_NoShow_List_AddEdit::ImpostaData(TDateTime a_giorno) { dtData->setDate(DateTimeCore::ToQDate(a_giorno)); }

void TFrame_Prenotazione_NoShow_List_AddEdit::MostraContatore() {
    edtNumero->setText(FNumeroDiGG > 0 ? QString::number(FNumeroDiGG) : QString());
}

// Fits the day and the count to the selected spot, then refreshes the label, the icon and the
// preview.
void TFrame_Prenotazione_NoShow_List_AddEdit::DopoCambioPosto() {
    const TPosizioneSullaSpiaggia* p = PosizioneSelezionata();
    TDateTime da = 0, a = 0;
    if (p) TPO_NoShow_Helper::GiorniDelPosto(FPO_Weak, p, da, a);
    // The days start at 0 and a start of 0 counts as no days at all; such a spot is treated like
    // no selection.
    const bool ok = p && da > 0 && a >= da;
    if (ok) {
        TDateTime inizio = NSE::Giorno(DataInizio());
        if (inizio < da || inizio > a) {
            inizio = da;
            // Muted because the preview is redrawn at the end of this method anyway; the signal
            // would only schedule DopoCambioData on top.
            FNonRispondere = true;
            dtData->setDate(DateTimeCore::ToQDate(inizio));
            FNonRispondere = false;
        }
        // Days left from the start to the spot's last day, both included. With a last day of 45010
        // and a start of 45008 there are 3, so a count of 5 becomes 3. No-show days already
        // recorded are not looked at here, but in MassimoContatore.
        const int32_t resto = int32_t(a - inizio) + 1;
        if (FNumeroDiGG > resto) FNumeroDiGG = resto;
        MostraContatore();
    }
    // Without a usable spot the date, the steppers and Save are off; the spot box and Cancel stay
    // available.
    for (QWidget* w : {static_cast<QWidget*>(dtData), static_cast<QWidget*>(btnMeno), static_cast<QWidget*>(btnPiu),
                       static_cast<QWidget*>(btnSalva)})
        w->setEnabled(ok);
    lblInfo->setText(NSE::InfoDi(cbPosto, FDict_ComboBoxIndex_DateText));
    NSE::MostraIcona(imgPosto, p);
    DisegnaCalendario();
}

// How many consecutive days can be added from the chosen start: it counts up to the spot's last
// day and stops at the first day already recorded as no-show. With days 45000 to 45006, a start of
// 45002 and a no-show on 45005, the result is 3.
int32_t TFrame_Prenotazione_NoShow_List_AddEdit::MassimoContatore() const {
    const TPosizioneSullaSpiaggia* p = PosizioneSelezionata();
    if (!FPO_Weak || !p) return 0;
    TDateTime da = 0, a = 0;
    TPO_NoShow_Helper::GiorniDelPosto(FPO_Weak, p, da, a);
    const TDateTime inizio = NSE::Giorno(DataInizio());
    // A start outside the spot's days gives 0, as does a start that is itself a no-show. The
    // callers take 0 as no limit to apply, so the count keeps its value and Save gives the
    // verdict.
    if ((da > 0 && inizio < da) || (a > 0 && inizio > a)) return 0;
    int32_t n = 0;
    for (TDateTime d = inizio; d <= a; d += 1) {
        if (FPO_Weak->NoShow_Exists_CellaId_Date(p->CellaId, d)) break;
        ++n;
    }
    if (n > int32_t(a - inizio) + 1) throw Exception(u"Error Message"_s);
    return n;
}

void TFrame_Prenotazione_NoShow_List_AddEdit::CambiaContatore(int32_t a_delta) {
    int32_t n = FNumeroDiGG + a_delta;
    // The count never falls below 1, and the upper limit is applied after that.
    if (n <= 0) n = 1;
    const int32_t max = MassimoContatore();
    if (max > 0 && n > max) n = max;
    // At either end the corrected number equals the present one, for example 3 plus 1 with a limit
    // of 3, and the calendar is not drawn again for nothing.
    if (n == FNumeroDiGG) return;
    FNumeroDiGG = n;
    MostraContatore();
    DisegnaCalendario();
}

void TFrame_Prenotazione_NoShow_List_AddEdit::PiuClick() {
    NSE::Differito(this, 60, [this] { CambiaContatore(1); });
}

void TFrame_Prenotazione_NoShow_List_AddEdit::MenoClick() {
    NSE::Differito(this, 60, [this] { CambiaContatore(-1); });
}

// Keeps the count the operator had chosen and lowers it only if fewer days are free from the new
// start. The date itself is left where it is, unlike in DopoCambioPosto.
void TFrame_Prenotazione_NoShow_List_AddEdit::DopoCambioData() {
    dtData->clearFocus();
    int32_t n = std::max<int32_t>(1, FNumeroDiGG);
    const int32_t max = MassimoContatore();
    if (max > 0 && n > max) n = max;
    FNumeroDiGG = n;
    MostraContatore();
    DisegnaCalendario();
}

void TFrame_Prenotazione_NoShow_List_AddEdit::DisegnaCalendario() {
    const TPosizioneSullaSpiaggia* p = PosizioneSelezionata();
    // The drawing needs the booking, the beach reading and a spot. If one is absent the calendar
    // is emptied, so it cannot show the days of an earlier choice.
    if (!FPO_Weak || !FLetturaSpiaggiaRisultato_Weak || !p) {
        FColonna->SvuotaCalendario();
        return;
    }
    QString caption;
    // Draws into the image and the rectangles owned by FColonna, with the days about to be added
    // passed as a list built from the start and the count. The returned height tells whether there
    // is something to show.
    const int32_t h = Calendario_StatoPosto_Disegna(FPO_Weak, p->CellaId, FLetturaSpiaggiaRisultato_Weak,
                                                    ElencoDate_TraDueDate(FNumeroDiGG, DataInizio()), FColonna->Rettangoli(),
                                                    &FColonna->Immagine(), caption);
    QImage icona;
    LegendaStato_CaricaImmagine(p->CellaId, true, &icona);
    FColonna->MostraCalendario(h, caption);
    if (h > 0) FColonna->ImpostaIcona(icona);
}

void TFrame_Prenotazione_NoShow_List_AddEdit::CalendarioTap(TDateTime a_giorno) {
    const TPosizioneSullaSpiaggia* p = PosizioneSelezionata();
    if (a_giorno <= 0 || !FPO_Weak || !p) return;
    const TDateTime g = NSE::Giorno(a_giorno);
    // Compared by whole days: a booking that starts at 45000.5 would otherwise refuse a tap on its
    // first day, 45000.
    if (g < NSE::Giorno(FPO_Weak->DataOraDa()) || g > NSE::Giorno(FPO_Weak->DataOraA())) return;
    TDateTime da = 0, a = 0;
    TPO_NoShow_Helper::GiorniDelPosto(FPO_Weak, p, da, a);
    // The booking may last longer than this spot, so the spot's own days are checked as well, and
    // days already recorded as no-show are ignored.
    if (g < da || g > a || FPO_Weak->NoShow_Exists_CellaId_Date(p->CellaId, g)) return;
    FNonRispondere = true;
    dtData->setDate(DateTimeCore::ToQDate(g));
    // The signal is muted and DopoCambioData is scheduled explicitly below. It therefore runs
    // exactly once, also when the tapped day is the one already in the box and Qt would send no
    // signal.
    FNonRispondere = false;
    const int32_t max = MassimoContatore();
    if (max > 0 && FNumeroDiGG > max) FNumeroDiGG = max;
    MostraContatore();
    NSE::Differito(this, 60, [this] { DopoCambioData(); });
}

// The borrowed pointers are dropped before the owner is told, so a timer still waiting finds no
// booking and does not touch one the owner may have released.
void TFrame_Prenotazione_NoShow_List_AddEdit::Chiudi(bool a_salvato) {
    FPO_Weak = nullptr;
    FLetturaSpiaggiaRisultato_Weak = nullptr;
    FColonna->SvuotaCalendario();
    imgPosto->clear();
    // Called through a copy, so the owner may clear or replace FOnCloseProc from inside the
    // callback, as PrimaDiChiamareFree does.
    if (const auto proc = FOnCloseProc) proc(a_salvato);
}

void TFrame_Prenotazione_NoShow_List_AddEdit::SalvaClick() {
    NSE::ChiusuraDifferita(this, FOnCloseTimerExecuting, [this] {
        cbPosto->clearFocus();
        // Losing the focus makes Qt settle a date that is still being typed, so the day read below
        // is a complete one.
        dtData->clearFocus();
        QString err;
        // The helper does the final check and the change. On a refusal Chiudi is not reached: the
        // message is shown, the booking stays attached and the editor remains open for another
        // try.
        if (!TPO_NoShow_Helper::Add(false, FPO_Weak, PosizioneSelezionata(), FLetturaSpiaggiaRisultato_Weak,
                                    NSE::Giorno(DataInizio()), FNumeroDiGG, err)) {
            NSE::Mostra(u"Non è possibile salvare.\n\n"_s + err);
            return;
        }
        Chiudi(true);
    });
}

void TFrame_Prenotazione_NoShow_List_AddEdit::AnnullaClick() {
    NSE::ChiusuraDifferita(this, FOnCloseTimerExecuting, [this] { Chiudi(false); });
}

// ---------------------------------------------------------------------------------------------
// Weekdays of a period

TFrame_Prenotazione_NoShow_List_AddEdit_Many::TFrame_Prenotazione_NoShow_List_AddEdit_Many(QWidget* a_owner) : QWidget(a_owner) {
    auto* v = NSE::Pannello(this, u"Frame_Prenotazione_NoShow_List_AddEdit_Many"_s, u"#F3F3F3"_s, u"Aggiungi"_s, u"#A9A9A9"_s, u"#FFFFFF"_s);
    auto* corpo = new QHBoxLayout();
    auto* colonna = new QVBoxLayout();
    colonna->setContentsMargins(10, 6, 10, 6);
    const auto etichetta = [&](const QString& a_t) { NSE::Sezione(colonna, a_t, this); };
    etichetta(u"Posto"_s);
    NSE::RigaPosto(colonna, this, cbPosto, imgPosto, lblInfo);
    etichetta(u"L'ospite non frequenta tutti i"_s);
    auto* giorni = new QHBoxLayout();
    chkVenerdi = new QCheckBox(u"Venerdi"_s, this);
    chkSabato = new QCheckBox(u"Sabato"_s, this);
    chkDomenica = new QCheckBox(u"Domenica"_s, this);
    for (QCheckBox* c : {chkVenerdi, chkSabato, chkDomenica}) {
        c->setCursor(Qt::PointingHandCursor);
        giorni->addWidget(c);
    }
    colonna->addLayout(giorni);
    etichetta(u"nel periodo"_s);
    auto* periodo = new QHBoxLayout();
    periodo->addWidget(new QLabel(u"Da"_s, this));
    dtDa = NSE::Data(this);
    periodo->addWidget(dtDa, 1);
    colonna->addLayout(periodo);
    auto* periodo2 = new QHBoxLayout();
    periodo2->addWidget(new QLabel(u"a"_s, this));
    dtA = NSE::Data(this);
    periodo2->addWidget(dtA, 1);
    colonna->addLayout(periodo2);
    colonna->addStretch(1);
    corpo->addLayout(colonna, 1);
    FColonna = new TNoShow_ColonnaCalendario(this, u"§  Legenda  §"_s, NSE::Legenda({u"DA AGGIUNGERE"_s, QString(), 0, 0xFF9400D3}),
                                             QString(), 167);
    corpo->addWidget(FColonna);
    v->addLayout(corpo, 1);
    NSE::BarraPulsanti(v, this, btnAnnulla, btnSalva, u"QPushButton{background:#1E90FF;color:#FFFFFF;}"_s);
    resize(683, 520);

    // The counterpart of Differito for this editor. The exception guard is not needed around it,
    // because Aggiorna catches and reports its own exceptions.
    const auto differito = [this](int a_ms) {
        if (FNonRispondere) return;
        TTimerOneShot::Start(uint32_t(a_ms), this, [this] { Aggiorna(); });
    };
    connect(cbPosto, &QComboBox::currentIndexChanged, this, [differito](int) { differito(100); });
    connect(dtDa, &QDateEdit::dateChanged, this, [this, differito](const QDate&) {
        dtDa->clearFocus();
        differito(50);
    });
    connect(dtA, &QDateEdit::dateChanged, this, [differito](const QDate&) { differito(50); });
    for (QCheckBox* c : {chkVenerdi, chkSabato, chkDomenica})
        connect(c, &QCheckBox::toggled, this, [differito](bool) { differito(60); });
    connect(btnSalva, &QPushButton::clicked, this, [this] { SalvaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { AnnullaClick(); });
}

TFrame_Prenotazione_NoShow_List_AddEdit_Many::~TFrame_Prenotazione_NoShow_List_AddEdit_Many() { PrimaDiChiamareFree(); }

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FPO_Weak = nullptr;
    FLetturaSpiaggiaRisultato_Weak = nullptr;
    FDict_ComboBoxIndex_PSSNum.clear();
    FDict_PSSNum_ComboBoxIndex.clear();
    FDict_ComboBoxIndex_DateText.clear();
    FNoShow_AddResult_SB.clear();
    FColonna->SvuotaCalendario();
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::PrepareLayout() { setFixedWidth(683); }

const TPosizioneSullaSpiaggia* TFrame_Prenotazione_NoShow_List_AddEdit_Many::PosizioneSelezionata() const {
    return NSE::Selezionata(FPO_Weak, cbPosto, FDict_ComboBoxIndex_PSSNum);
}

// Fills the editor with the controls muted and ends with one Aggiorna. The result of an earlier
// save is cleared here, so it can be read up to the next opening.
void TFrame_Prenotazione_NoShow_List_AddEdit_Many::Prepare(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_data, TPrenotazione* a_booking) {
    PrepareLayout();
    FColonna->rCerchio->hide();
    FNoShow_AddResult_SB.clear();
    FLetturaSpiaggiaRisultato_Weak = a_data;
    FPO_Weak = a_booking;
    FOnCloseTimerExecuting = false;
    FNonRispondere = true;
    NSE::Riempi(cbPosto,
                NSE::Voci(a_booking,
                          [](const QString& a_spot, TDateTime a_da, TDateTime a_a, int32_t a_n) {
                              // The entry for three days at a spot A1 reads "Posto: A1, 3 gg: da
                              // ... a ..."; a single day gives "Posto: A1, 1 g: ...".
                              return u"Posto: "_s + a_spot + u", "_s +
                                     (a_n >= 2 ? Format(u"%d gg: da %s a %s"_s, {a_n, FormatDateTime(u"ddd dd/mm"_s, a_da), FormatDateTime(u"ddd dd/mm"_s, a_a)})
                                               : Format(u"1 g: %s"_s, {FormatDateTime(u"ddd dd/mm"_s, a_da)}));
                          }),
                FDict_ComboBoxIndex_PSSNum, FDict_PSSNum_ComboBoxIndex, FDict_ComboBoxIndex_DateText);
    dtDa->setDate(DateTimeCore::ToQDate(TClock::Today()));
    // Tomorrow as a whole day: 45000.6 plus 1 is 45001.6, rounded down to 45001.
    dtA->setDate(DateTimeCore::ToQDate(std::floor(TClock::Now() + 1)));
    if (cbPosto->count() == 1) cbPosto->setCurrentIndex(0);
    // With a single spot the period covers its entire stay. With several it stays today and
    // tomorrow, and a later choice of spot does not move the dates.
    if (const TPosizioneSullaSpiaggia* p = PosizioneSelezionata()) {
        TDateTime da = 0, a = 0;
        TPO_NoShow_Helper::GiorniDelPosto(FPO_Weak, p, da, a);
        dtDa->setDate(DateTimeCore::ToQDate(da));
        dtA->setDate(DateTimeCore::ToQDate(a));
    }
    FNonRispondere = false;
    Aggiorna();
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::SelezionaPosto(int a_index) { cbPosto->setCurrentIndex(a_index); }

// Not muted, so each date that really changes asks for its own refresh. ImpostaGiorni behaves the
// same way with the three boxes.
void TFrame_Prenotazione_NoShow_List_AddEdit_Many::ImpostaPeriodo(TDateTime a_da, TDateTime a_a) {
    dtDa->setDate(DateTimeCore::ToQDate(a_da));
    dtA->setDate(DateTimeCore::ToQDate(a_a));
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::ImpostaGiorni(bool a_venerdi, bool a_sabato, bool a_domenica) {
    chkVenerdi->setChecked(a_venerdi);
    chkSabato->setChecked(a_sabato);
    chkDomenica->setChecked(a_domenica);
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::Aggiorna() {
    // Marks the step under way so that the message can name it: a failure while loading the icon
    // shows 6, one while drawing the preview shows 8.
    int32_t codice = 1;
    try {
        const QString info = NSE::InfoDi(cbPosto, FDict_ComboBoxIndex_DateText);
        codice = 2;
        const TPosizioneSullaSpiaggia* p = PosizioneSelezionata();
        codice = 3;
        lblInfo->setText(info);
        codice = 6;  // clearing the icon cannot fail: only its loading can
        NSE::MostraIcona(imgPosto, p);
        codice = 8;
        DisegnaAnteprima();
        codice = 9;
    } catch (const std::exception& e) {
        // The exception ends here, since this method is run straight from a timer; the steps after
        // the failed one are skipped until the next change.
        NSE::Mostra(Format(u"Si è verificato un errore. Codice: %d."_s, {codice}) + u"\n\n"_s + NSE::Messaggio(e));
    }
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::DisegnaAnteprima() {
    // Emptied before the checks, so a preview that cannot be made leaves no days from the previous
    // one.
    FAnteprima.clear();
    const TPosizioneSullaSpiaggia* p = PosizioneSelezionata();
    if (!FPO_Weak || !p || !FLetturaSpiaggiaRisultato_Weak) {
        FColonna->SvuotaCalendario();
        return;
    }
    const TDateTime da = DateTimeCore::FromQDate(dtDa->date());
    TDateTime a = DateTimeCore::FromQDate(dtA->date());
    // Keeps the preview to a bounded stretch. The limit concerns the drawing only: SalvaClick
    // passes the date of dtA as it stands.
    if (a - da + 1 > 100) a = da + 100;
    QString err;
    // Picks the days of the period that fall on the ticked weekdays and suit the spot; the same
    // list is then drawn over the calendar as the days to add.
    FAnteprima = PO_NoShow_VerificaPeriodoEGiorni(FPO_Weak, p, FLetturaSpiaggiaRisultato_Weak, chkVenerdi->isChecked(),
                                                  chkSabato->isChecked(), chkDomenica->isChecked(), da, a, err);
    QString caption;
    const int32_t h = Calendario_StatoPosto_Disegna(FPO_Weak, p->CellaId, FLetturaSpiaggiaRisultato_Weak, FAnteprima,
                                                    FColonna->Rettangoli(), &FColonna->Immagine(), caption);
    FColonna->MostraCalendario(h, caption);
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::Chiudi(bool a_salvato) {
    // Cleared before the callback: a refresh still waiting then finds no spot and empties the
    // calendar instead of reading the booking.
    FPO_Weak = nullptr;
    FLetturaSpiaggiaRisultato_Weak = nullptr;
    if (const auto proc = FOnCloseProc) proc(a_salvato);
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::SalvaClick() {
    NSE::ChiusuraDifferita(this, FOnCloseTimerExecuting, [this] {
        cbPosto->clearFocus();
        dtDa->clearFocus();
        const TNoShow_AggiuntaPerGiorni_Esito r = NoShow_AggiungiPerGiorni(
            FPO_Weak, PosizioneSelezionata(), FLetturaSpiaggiaRisultato_Weak, chkVenerdi->isChecked(), chkSabato->isChecked(),
            chkDomenica->isChecked(), DateTimeCore::FromQDate(dtDa->date()), DateTimeCore::FromQDate(dtA->date()));
        // Copied before the outcome is tested, so the counts and the summary describe the last
        // attempt even if refused, and are in place when Chiudi calls the owner.
        FNoShow_AddResult_Days_Added = r.Aggiunti;
        FNoShow_AddResult_Days_Error = r.Rifiutati;
        FNoShow_AddResult_SB = r.Riepilogo;
        // A refusal shows its message and leaves the editor open with its booking, ready for other
        // days or another period.
        if (!r.Ok) {
            NSE::Mostra(u"Non è possibile salvare.\n\n"_s + r.Messaggio);
            return;
        }
        Chiudi(true);
    });
}

void TFrame_Prenotazione_NoShow_List_AddEdit_Many::AnnullaClick() {
    NSE::ChiusuraDifferita(this, FOnCloseTimerExecuting, [this] { Chiudi(false); });
}
