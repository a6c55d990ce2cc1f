/*
 * Runs two date bars of the beach view, one for a single day or part of it, the other for a span
 * of days, and places their children by hand in pixels. The day boxes hold the dates: the owner
 * writes them with ImpostaPeriodoDiOsservazione and reads them back with
 * CreaPeriodoDiOsservazione. A change in a box reaches the owner through OnModificato unless the
 * lock count is raised, while the quick buttons and the day count post a UI message.
 * PrimaDiChiamareFree drops the callbacks and deletes the boxes; the destructors call it again, so
 * it must stand being run twice.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_Osserva_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Modelli/Base/TFormResizedMessage_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Spiaggia/Frame_Data_SingoloGiorno_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"

using namespace Qt::StringLiterals;
using TPorzione = TSingoloGiorno_Porzione_Enum;
using TRuolo = TMostraGGConPorzione_ModalitaEnum;

namespace Frame_StatoSpiaggia_Osserva_Unit_detail {

// Smallest normal width of a day box in both bars. Longer texts widen it, and a bar without enough
// room narrows it.
constexpr int kDataWidth = 184;

// Runs an owner's callback, doing nothing when none is set. It calls a local copy, because the
// callback may clear or replace the member it came from, as PrimaDiChiamareFree does, and that
// would destroy the closure while it runs. A std::exception ends here in the log instead of
// passing through Qt's event loop.
void Chiama(const std::function<void()>& a_proc) {
    if (!a_proc) return;
    const std::function<void()> proc = a_proc;
    try {
        proc();
    } catch (const std::exception& e) {
        StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] "_s + ExceptionMessageText(e));
    }
}

// To the end of the main thread's queue, never inside the click.
void InviaInCoda(QObject* a_context, TStatoSpiaggia_UI_Element a_element) {
    // The widget is the context object, so Qt drops the queued call if the widget is destroyed
    // before it is delivered.
    QMetaObject::invokeMethod(
        a_context, [a_element] { TStatoSpiaggia_UI_Message::Send(a_element); }, Qt::QueuedConnection);
}

QPushButton* Pulsante(const QString& a_text, QWidget* a_parent) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setFixedSize(60, 36);
    b->setCursor(Qt::PointingHandCursor);
    QSizePolicy sp = b->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    b->setSizePolicy(sp);
    return b;
}

}  // namespace Frame_StatoSpiaggia_Osserva_Unit_detail

namespace detail_oss = Frame_StatoSpiaggia_Osserva_Unit_detail;

// --- single day ---

TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::TFrame_StatoSpiaggia_Osserva_GiornoOPorzione(QWidget* AOwner)
    : QWidget(AOwner) {
    resize(428, 36);
    lyData = new QWidget(this);
    lyPulsantiPorzione = new QWidget(this);
    sbtnSelectDateMenu = detail_oss::Pulsante(u"Data ▾"_s, lyPulsantiPorzione);
    sbtnToday = detail_oss::Pulsante(u"Oggi"_s, lyPulsantiPorzione);
    sbtnSeason = detail_oss::Pulsante(u"Stag."_s, lyPulsantiPorzione);
    FDataView = new TFrame_Data_SingoloGiorno(lyData);
    FDataView->SetModalita(TRuolo::SelezionaGiornoOPorzione);
    FDataView->SetAccettaLongTap(true);
    // The lock silences reports raised while ImpostaPeriodoDiOsservazione is filling the box; that
    // method sends its own single report afterwards.
    FDataView->OnModificato = [this] {
        if (FOnModificato_LockCount == 0) detail_oss::Chiama(OnModificato);
    };
    FDataView->OnRichiestaSelezionaData = [this] { detail_oss::Chiama(OnRichiestaSelezionaData); };
    connect(sbtnSelectDateMenu, &QPushButton::clicked, this,
            [this] { detail_oss::InviaInCoda(this, TStatoSpiaggia_UI_Element::ssuie_Pulsante_SelectDateMenu_Show); });
    connect(sbtnToday, &QPushButton::clicked, this,
            [this] { detail_oss::InviaInCoda(this, TStatoSpiaggia_UI_Element::ssuie_Pulsante_SelectDate_Today); });
    connect(sbtnSeason, &QPushButton::clicked, this,
            [this] { detail_oss::InviaInCoda(this, TStatoSpiaggia_UI_Element::ssuie_Pulsante_SelectDate_Season); });
    // The buttons depend on the form's width as well as on this bar's, and the form can change
    // without a resizeEvent here. The handler captures this, so the subscription must be cancelled
    // before the object goes.
    FResizedSubscription = TMessageManager::DefaultManager().SubscribeToMessage<TFormResizedMessage>(
        [this](const void*, const TFormResizedMessage& a_msg) {
            if (a_msg.Value() == TFormId::fid_BeachView) PulsantiPorzione_Layout();
        });
    Traduci();
    PulsantiPorzione_Layout();
}

TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::~TFrame_StatoSpiaggia_Osserva_GiornoOPorzione() { PrimaDiChiamareFree(); }

void TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::Traduci() {
    sbtnSelectDateMenu->setToolTip(u"Seleziona data.."_s);
    sbtnToday->setToolTip(u"Oggi"_s);
    sbtnSeason->setToolTip(u"Stagionale. Consente di registrare una prenotazione stagionale"_s);
}

// Each handle is zeroed once released, so the destructor's later call finds nothing left to do.
// Afterwards the bar must not be given or asked for a period, since those methods use the day box
// without testing it.
void TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::PrimaDiChiamareFree() {
    if (FResizedSubscription) {
        TMessageManager::DefaultManager().Unsubscribe<TFormResizedMessage>(FResizedSubscription);
        FResizedSubscription = 0;
    }
    if (FDataView) {
        FDataView->PrimaDiChiamareFree();
        delete FDataView;
        FDataView = nullptr;
    }
    OnModificato = nullptr;
    OnRichiestaSelezionaData = nullptr;
}

void TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    PulsantiPorzione_Layout();
}

// Decides which quick buttons show, then gives the day box its place. Each button has to pass two
// tests, the form's width and the room in this bar. With dw at 184 the first needs a bar of 4 +
// 184 + 16 + 60 = 264 pixels, the second 324 and the third 384; a bar of 428 has room for all
// three, yet in a form 1020 wide the third stays hidden.
void TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::PulsantiPorzione_Layout() {
    const int W = TGetParentFormHelper::GetClientSize(TGetParentFormHelper::GetParentForm(this)).width();
    // Wide enough for the longest month and weekday: "27 dicembre 2026" is never cut.
    const int dw = std::max(detail_oss::kDataWidth, FDataView ? FDataView->LarghezzaMinimaPerITesti() : 0);
    // A button is shown only whole, beside the day box.
    const auto entra = [&](int i) { return 4 + dw + 16 + (i + 1) * 60 <= width(); };
    // Both limits grow from left to right, so the buttons on show are always the leading ones,
    // with no gap between them.
    const bool on[3] = {W > 950 && entra(0), W > 1000 && entra(1), W > 1050 && entra(2)};
    QPushButton* buttons[3] = {sbtnSelectDateMenu, sbtnToday, sbtnSeason};
    for (int i = 0; i < 3; ++i) {
        // A button that is off keeps its place.
        buttons[i]->setEnabled(on[i]);
        buttons[i]->setVisible(on[i]);
        buttons[i]->move(i * 60, 0);
    }
    const bool anyOn = on[0] || on[1] || on[2];
    lyPulsantiPorzione->setVisible(anyOn);
    const int h = height();
    if (anyOn) {
        lyData->setGeometry(4, 0, dw, h);
        lyPulsantiPorzione->setGeometry(4 + dw + 16, 0, std::max(0, width() - (4 + dw + 16)), h);
    } else {
        // A narrow bar gets a narrower day box rather than one cut at both edges.
        const int w = std::min(dw, width());
        // With no buttons the day box is centred: a bar of 300 with dw at 184 puts it at 58, and a
        // bar of 150 gives it the full 150 from 0.
        lyData->setGeometry((width() - w) / 2, 0, w, h);
    }
    if (FDataView) FDataView->setGeometry(0, 0, lyData->width(), h);
}

// The lock is raised while the box is filled and lowered before the report, so the owner hears at
// most once, and not at all while an outer call still holds the lock.
void TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::ImpostaPeriodoDiOsservazione(TDateTime a_date,
                                                                               TSingoloGiorno_Porzione_Enum a_porzione,
                                                                               bool ANotify) {
    ++FOnModificato_LockCount;
    ++FUIDisableCount;
    FUltimoIntervalloNellaUI = a_porzione;
    // Only the day part is tested, so a time without a day also empties the box.
    if (DateTimeCore::DateOf(a_date) != 0)
        FDataView->Imposta(a_date, a_porzione, false);
    else
        FDataView->Clear(false);
    --FUIDisableCount;
    --FOnModificato_LockCount;
    if (ANotify && FOnModificato_LockCount == 0) detail_oss::Chiama(OnModificato);
}

std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> TFrame_StatoSpiaggia_Osserva_GiornoOPorzione::CreaPeriodoDiOsservazione()
    const {
    if (!FDataView->IsValid()) return nullptr;
    return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(FDataView->Date(), FDataView->SelezioneNellaDataPeriodo());
}

// --- span ---

TFrame_StatoSpiaggia_Osserva_DaA::TFrame_StatoSpiaggia_Osserva_DaA(QWidget* AOwner) : QWidget(AOwner) {
    resize(808, 44);
    lyDataDa = new QWidget(this);
    lySezioneDataA = new QWidget(this);
    txtNumeroDiGiorni = new QLabel(this);
    txtNumeroDiGiorni->setStyleSheet(u"color:#008000;"_s);
    txtNumeroDiGiorni->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the event filter makes the day count act as a button.
    txtNumeroDiGiorni->installEventFilter(this);
    FDataDaView = new TFrame_Data_SingoloGiorno(lyDataDa);
    FDataDaView->SetModalita(TRuolo::SelezionaPeriodoDA);
    FDataDaView->SetAccettaLongTap(false);
    FDataAView = new TFrame_Data_SingoloGiorno(lySezioneDataA);
    FDataAView->SetModalita(TRuolo::SelezionaPeriodoA);
    FDataAView->SetAccettaLongTap(false);
    // Both boxes share the same handlers, so the owner is not told which end changed and has to
    // read the whole span.
    for (TFrame_Data_SingoloGiorno* v : {FDataDaView, FDataAView}) {
        v->OnModificato = [this] { DayChanged(); };
        v->OnRichiestaSelezionaData = [this] { detail_oss::Chiama(OnRichiestaSelezionaData); };
    }
    ImpostaUI_Portrait();
}

TFrame_StatoSpiaggia_Osserva_DaA::~TFrame_StatoSpiaggia_Osserva_DaA() { PrimaDiChiamareFree(); }

// The callbacks go first, so nothing the boxes do while being torn down can reach the owner. The
// loop takes the addresses of the members in order to null the members themselves, not copies.
void TFrame_StatoSpiaggia_Osserva_DaA::PrimaDiChiamareFree() {
    OnModificato = nullptr;
    OnRichiestaSelezionaData = nullptr;
    for (TFrame_Data_SingoloGiorno** v : {&FDataDaView, &FDataAView}) {
        if (!*v) continue;
        (*v)->PrimaDiChiamareFree();
        delete *v;
        *v = nullptr;
    }
}

// The count is refreshed before the owner is told, so the label already matches the new dates when
// the callback runs. Under the lock both steps are skipped, because the method holding it does
// them itself at the end.
void TFrame_StatoSpiaggia_Osserva_DaA::DayChanged() {
    if (FOnModificato_LockCount != 0) return;
    NumeroDiGiorni_Aggiorna();
    detail_oss::Chiama(OnModificato);
}

// A release of any mouse button over the count counts as a click. The event is not consumed, so
// the label still receives it.
bool TFrame_StatoSpiaggia_Osserva_DaA::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == txtNumeroDiGiorni && a_event->type() == QEvent::MouseButtonRelease)
        detail_oss::InviaInCoda(this, TStatoSpiaggia_UI_Element::ssuie_Pulsante_SelectDateMenu_Show);
    return QWidget::eventFilter(a_watched, a_event);
}

void TFrame_StatoSpiaggia_Osserva_DaA::ImpostaUI_Portrait() {
    lySezioneDataA->resize(200, height());
    Centra();
}

void TFrame_StatoSpiaggia_Osserva_DaA::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Centra();
}

// Places the two boxes and the day count as one block. Its full width D is 184 + 184 + 16 + 16 +
// 89 = 489 when the texts need no more than the minimum. The form's width picks the alignment:
// from 1600 the block is centred on the form, from 1200 on this bar, and below that it starts at
// the left edge.
void TFrame_StatoSpiaggia_Osserva_DaA::Centra() {
    constexpr int kMargineGiorni = 16, kLarghezzaGiorni = 89;
    // Each box as wide as its longest texts need (never narrower than designed).
    const int kData = std::max(detail_oss::kDataWidth, FDataDaView ? FDataDaView->LarghezzaMinimaPerITesti() : 0);
    const int D = kData + kData + 16 + kMargineGiorni + kLarghezzaGiorni;
    QWidget* form = TGetParentFormHelper::GetParentForm(this);
    int E = width(), X0 = 0;
    if (form && form != this) {
        E = TGetParentFormHelper::GetClientSize(form).width();
        // X0 turns a position in the form into one in this bar. In a form of 1600 with the bar
        // starting at 300, L is (1600 - 489) / 2 - 300 = 255.
        X0 = mapTo(form, QPoint(0, 0)).x();
    }
    int L = 0;
    if (E >= 1600)
        L = (E - D) / 2 - X0;
    else if (E >= 1200)
        L = (width() - D) / 2;
    // L falls below zero when the bar is narrower than the block or starts to the right of the
    // centred position; the block then starts at the bar's edge.
    L = std::max(0, L);
    const int h = height();
    int data = kData, sezioneA = kData + 16, margine = kMargineGiorni, giorni = kLarghezzaGiorni;
    if (width() < D) {
        // Less room than the span needs: the margins go first, then the boxes share what is left
        // beside the day count; the count goes only when the boxes would be too narrow to read.
        constexpr int kDataMinima = 120, kStacco = 8;
        margine = kStacco;
        giorni = std::min(kLarghezzaGiorni, txtNumeroDiGiorni->fontMetrics().horizontalAdvance(txtNumeroDiGiorni->text()) + 4);
        // With a count 64 wide, a bar of 400 gives each box (400 - 8 - 64 - 8) / 2 = 160. A bar of
        // 300 would give 110, under the minimum, so the count is dropped and each box gets (300 -
        // 8) / 2 = 146.
        data = std::min(kData, (width() - margine - giorni - kStacco) / 2);
        if (data < kDataMinima) {
            margine = giorni = 0;
            data = std::min(kData, (width() - kStacco) / 2);
        }
        data = std::max(0, data);
        sezioneA = data + kStacco;
        L = std::max(0, (width() - (data + sezioneA + margine + giorni)) / 2);
    }
    lyDataDa->setGeometry(L, 0, data, h);
    lySezioneDataA->setGeometry(L + data, 0, sezioneA, h);
    txtNumeroDiGiorni->setVisible(giorni > 0);
    txtNumeroDiGiorni->setGeometry(L + data + sezioneA + margine, 0, giorni, h);
    FDataDaView->setGeometry(0, 0, data, h);
    FDataAView->setGeometry(sezioneA - data, 0, data, h);  // right, after the gap
}

// Shows the length of the stay only when both boxes yield a date, and otherwise empties the label.
// The half-day flags are read but do not enter the count.
void TFrame_StatoSpiaggia_Osserva_DaA::NumeroDiGiorni_Aggiorna() {
    TDateTime da = 0, a = 0;
    bool m1 = false, p1 = false, m2 = false, p2 = false;
    if (FDataDaView->Read(da, m1, p1) && FDataAView->Read(a, m2, p2))
        txtNumeroDiGiorni->setText(Format(TTraduci::Id(546), {TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(da, a)}));
    else
        txtNumeroDiGiorni->clear();
    // In a tight bar the label's width follows its text, so a new text can move and resize the
    // boxes too.
    Centra();
}

void TFrame_StatoSpiaggia_Osserva_DaA::ImpostaPeriodoDiOsservazione(TDateTime a_dataDa, bool a_dataDaIncludeMattina,
                                                                   TDateTime a_dataA, bool a_dataAIncludePomeriggio,
                                                                   bool ANotify) {
    // Without the lock, a report from the first box could count the days between a new first date
    // and an old last one.
    ++FOnModificato_LockCount;
    // The first day can lose only its morning and the last day only its afternoon; the other half
    // of each is fixed to true, so the span has no hole at its inner edges.
    FDataDaView->Imposta(a_dataDa, a_dataDaIncludeMattina, true, false);
    FDataAView->Imposta(a_dataA, true, a_dataAIncludePomeriggio, false);
    --FOnModificato_LockCount;
    NumeroDiGiorni_Aggiorna();
    if (ANotify && FOnModificato_LockCount == 0) detail_oss::Chiama(OnModificato);
}

// Takes from each box the one half-day flag that can vary there, mirroring what
// ImpostaPeriodoDiOsservazione sets.
std::unique_ptr<TPeriodoDiOsservazione_PiuGiorni> TFrame_StatoSpiaggia_Osserva_DaA::CreaPeriodoDiOsservazione() const {
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(FDataDaView->Date(), FDataDaView->IncludeMattina(),
                                                              FDataAView->Date(), FDataAView->IncludePomeriggio());
}
