/*
 * Turns bookings into the rows of a list view. Aggiorna fetches them on a pool task and Aggiorna2
 * copies the ones it is handed; both end in CostruisciRighe, which splits them by time state and
 * passes each group through AggiungiGruppo to AggiungiRiga. While adding a row, AggiungiRiga also
 * records its booked days, its booking id and its five text lines. The date lookups, the click
 * handler and the re-layout work from those records, not from the bookings, so the records have to
 * be emptied together with the rows. FAggiornaGen ties a running load to the filling that asked
 * for it, and a later filling makes the older load worthless.
 */
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDate>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThreadPool>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Foundation/TDrawCircleHelper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Kit/KitRitorno_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Kit/TQBX_TextSizeHelper_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Frame_ListView_UnPosto_PiuPO_Unit_detail {
namespace {
constexpr uint32_t kRosso = 0xFFFF0000;
constexpr uint32_t kArancio = 0xFFFFA500;
constexpr uint32_t kBianco = 0xFFFFFFFF;
// Least height of a row: DisponiTestiRiga reaches exactly this value when none of the five lines
// wraps, so it has to move together with the distances in kLinee.
constexpr int kAltezzaRiga = 124;
constexpr int kAltezzaHeader = 52;
constexpr int kLatoImmagine = 34;

// Writes one named line of text at a_y below the row's top. Empty text hides the line, so a
// booking without a contact leaves blank room there. The name is what lets DisponiTestiRiga find
// the line again at the next layout.
TQBX_ListItemText* Linea(TQBX_ListViewItem* a_item, const QString& a_nome, const QString& a_testo, qreal a_y,
                         bool a_bold, uint32_t a_colore, qreal a_size = 12) {
    TQBX_ListItemText* t = a_item->AddTextDrawable(a_nome);
    t->Text = a_testo;
    t->Visible = !a_testo.isEmpty();
    t->Bold = a_bold;
    t->FontSize = a_size;
    t->Color = a_colore;
    t->Align = Qt::AlignLeading | Qt::AlignTop;
    t->OffsetY = a_y;
    return t;
}
}  // namespace
}  // namespace Frame_ListView_UnPosto_PiuPO_Unit_detail

namespace LVUP = Frame_ListView_UnPosto_PiuPO_Unit_detail;

// ---------------------------------------------------------------------------------------------

bool TGroupByMonthHelper::NeedNewGroup(const TPrenotazione* ABooking, QString& AGroupDisplayText) {
    // The text is cleared before anything else, so a caller reading it after a false result finds
    // it empty. A null booking leaves the remembered group as it was.
    AGroupDisplayText.clear();
    if (!ABooking) return false;
    const TDateTime da = ABooking->DataOraDa();
    const QDate d = ToQDate(da);
    // Without weeks settimana stays 0 on both sides of the comparison, so only year and month
    // decide.
    const int32_t anno = d.year(), mese = d.month(), settimana = FGroupByWeek ? d.weekNumber() : 0;
    // Compares with the previous booking only, so the ids must arrive in date order or a month
    // gets its header twice. Month and week both count: 30 June 2025 and 1 July 2025 share week 27
    // but still get two headers.
    if (FLastGroupIsValid && anno == FLastGroupYear && mese == FLastGroupMonth && settimana == FLastGroupWeek)
        return false;
    FLastGroupIsValid = true;
    FLastGroupYear = anno;
    FLastGroupMonth = mese;
    FLastGroupWeek = settimana;
    AGroupDisplayText = FGroupByWeek ? Format(u"%s - Settimana %d"_s, {FormatDateTime(u"mmmm yyyy"_s, da), settimana})
                                     : FormatDateTime(u"mmmm yyyy"_s, da);
    return true;
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<TElencoDi_Prenotazione> TFrame_ListView_UnPosto_PiuPO::CaricaPrenotazioni_Predefinito(const QStringList& a_ids) {
    // Select_Copy reports in mancanti how many ids the cache did not have. With 0 the shared
    // beach-view data is not touched at all; otherwise the copies already found are kept and only
    // the gaps are filled.
    int32_t mancanti = 0;
    std::unique_ptr<TElencoDi_Prenotazione> l = GetBookingCacheInRAM().Select_Copy(a_ids, mancanti);
    if (l && mancanti == 0) return l;
    if (!l) l = std::make_unique<TElencoDi_Prenotazione>();
    // The rest from the beach view's reading, borrowed and given back on every path.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"TFrame_ListView_UnPosto_PiuPO.Aggiorna TASK"_s);
    if (TBeachView_ReadResult* res = uso.Valido()) {
        // Held through the whole loop: the bookings found belong to the shared reading, and they
        // must not change while DeepClone copies them.
        std::lock_guard<std::recursive_mutex> lock(res->BookingsLock());
        for (const QString& id : a_ids) {
            // An id already copied from the cache, or repeated in a_ids, is not added twice. An id
            // found in neither source is simply absent from the result.
            if (id.isEmpty() || l->Find(id)) continue;
            if (const TPrenotazione* b = res->Bookings()->Find(id)) l->Add(b->DeepClone());
        }
    }
    return l;
}

// Builds the list first, then the shadow layer above it. The shadows stay hidden, without
// pictures, until UseShadows is called.
TFrame_ListView_UnPosto_PiuPO::TFrame_ListView_UnPosto_PiuPO(QWidget* a_owner) : QWidget(a_owner) {
    // Gives each frame an object name of its own, the first ending in 1, so several can live side
    // by side.
    static std::atomic<int> s_contatore{0};
    setObjectName(QStringLiteral("Frame_ListView_UnPosto_PiuPO%1").arg(++s_contatore));
    // The way back for pool tasks. It is shared because a task may outlive the frame: the task
    // keeps this object alive while the destructor cuts its link to the frame.
    FRitorno = TKitRitorno::Crea(this);
    resize(320, 240);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 0);
    lv = new TQBX_ListView(this);
    lv->SetItemHeight(LVUP::kAltezzaRiga);
    lv->SetHeaderHeight(LVUP::kAltezzaHeader);
    lv->SetImageSize(QSizeF(LVUP::kLatoImmagine, LVUP::kLatoImmagine));
    lv->setToolTip(u"Tocca una prenotazione per aprire la scheda"_s);
    lv->setCursor(Qt::PointingHandCursor);
    QPalette pal = lv->palette();
    pal.setColor(QPalette::Text, Qt::black);
    lv->setPalette(pal);
    // Header and selection colours of the list.
    TListView_UpdateObjects_Helper::ListViewHeader_RimuoviBordi(lv, 0xFFEFFFCD);
    // The selection is handed to the list as a picture, here a tiny one of a single translucent
    // colour, so the row's content shows through.
    QImage sel(2, 2, QImage::Format_ARGB32_Premultiplied);
    sel.fill(QColor::fromRgba(0x770083ED));
    lv->setProperty(TListView_StyleProps::Selection, sel);
    lv->setProperty(TListView_StyleProps::SelectionText, QColor(Qt::black));
    l->addWidget(lv);
    // ItemClick brings the row but not the position, so the height of the press is kept here for
    // lvItemClick to check.
    connect(lv, &TQBX_ListView::MouseDown, this, [this](QPointF p) { lvMouseDown(p.y()); });
    connect(lv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* i) {
        (void)TUIExceptionGuard::Esegui(u"TFrame_ListView_UnPosto_PiuPO.lvItemClick"_s, [&] { lvItemClick(i); });
    });
    connect(lv->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Ombre_Aggiorna(); });
    // The viewport is watched, not the frame, because its width is what the row texts are wrapped
    // to.
    lv->viewport()->installEventFilter(this);

    lyShadows = new QWidget(this);
    // The layer covers the whole list, so without this attribute it would swallow the clicks and
    // drags meant for the rows.
    lyShadows->setAttribute(Qt::WA_TransparentForMouseEvents);
    lyShadows->hide();
    auto mk = [this](bool a_top) {
        auto* q = new QLabel(lyShadows);
        q->setAttribute(Qt::WA_TransparentForMouseEvents);
        q->setScaledContents(true);
        // Ombre_Aggiorna casts the label's effect back to this type without a check, so another
        // kind of effect here must be matched there.
        q->setGraphicsEffect(new QGraphicsOpacityEffect(q));
        (void)a_top;
        return q;
    };
    img_shadow_top = mk(true);
    img_shadow_bottom = mk(false);
}

TFrame_ListView_UnPosto_PiuPO::~TFrame_ListView_UnPosto_PiuPO() {
    // First: no load posted from now on reaches this frame.
    FRitorno->Rilascia();
    OnSelectRow = nullptr;
    FWaitController.reset();
}

// Empties the frame ahead of its deletion. Dropping the callback first means a click still waiting
// in the event queue finds nothing to call.
void TFrame_ListView_UnPosto_PiuPO::PrimaDiChiamareFree() {
    OnSelectRow = nullptr;
    FDict_ViewModelId_BookingId.clear();
    FDict_BookingId_Number.clear();
    FDateRange_Id_List.clear();
    FBookingList.reset();
    FWaitController.reset();
    // A load still running finds no newer Aggiorna to belong to.
    ++FAggiornaGen;
    // Once detached, the former parent no longer deletes this widget; freeing it is up to the
    // caller.
    if (parentWidget()) setParent(nullptr);
}

bool TFrame_ListView_UnPosto_PiuPO::AttesaVisibile() const { return FWaitController && FWaitController->IsVisible(); }

void TFrame_ListView_UnPosto_PiuPO::Attesa_Mostra() {
    // Made at the first wait and kept for later ones, so the parent form is looked up once, at
    // that moment, and not in the constructor.
    if (!FWaitController)
        FWaitController = std::make_unique<TWaitCenterAnimationController>(TGetParentFormHelper::GetParentForm(this),
                                                                           TWaitCenterAnimationStyle::wcas_Blue);
    FWaitController->Show(u"Attendere"_s);
}

void TFrame_ListView_UnPosto_PiuPO::Attesa_Nascondi() {
    if (FWaitController) FWaitController->Hide();
}

// Starts a background load and returns at once; the old rows stay until the result arrives. A null
// a_stato gives no ids and no current spot, yet still goes through the task and ends in an empty
// list.
void TFrame_ListView_UnPosto_PiuPO::Aggiorna(const TInformazioniTopologia_PiuCelle*, const TStatoPO_PiuCelle_UnGiorno* a_stato,
                                             const QHash<QString, int32_t>* ADict_BookingId_Number,
                                             TDateTime ADataDiRiferimento) {
    FSelezionata_POId.clear();
    FState_CurrentCellId = a_stato ? a_stato->CellaCorrenteId() : QString();
    // Cut to the whole day, because it is later compared for equality with today's date and
    // subtracted from arrival days. Zero or less means today.
    FDataDiRiferimento = ADataDiRiferimento > 0 ? DateOf(ADataDiRiferimento) : TClock::Today();
    // Copied because the rows are built later, when the caller's table may be gone.
    FDict_BookingId_Number = ADict_BookingId_Number ? *ADict_BookingId_Number : QHash<QString, int32_t>();
    // Keeps a null table apart from an empty one, which look the same once copied: null means
    // running numbers, while an empty table makes each circle show -1.
    const bool conNumeri = ADict_BookingId_Number != nullptr;
    const QStringList ids = a_stato ? a_stato->GetPOIds() : QStringList();
    Attesa_Mostra();
    // The task carries this number. With two quick calls the loads hold, say, 5 and 6; whichever
    // finishes first, only 6 equals FAggiornaGen and fills the list.
    const int32_t gen = ++FAggiornaGen;
    ++FCaricamentiAvviati;
    // Taken by value, so replacing FCaricaPrenotazioni during a load does not disturb the one
    // already running.
    const TCaricaPrenotazioni carica = FCaricaPrenotazioni ? FCaricaPrenotazioni : TCaricaPrenotazioni(&CaricaPrenotazioni_Predefinito);
    const std::shared_ptr<TKitRitorno> ritorno = FRitorno;
    // The capture of this is only passed along: the task must not use it, since the frame may be
    // destroyed meanwhile. Only the closure given to Posta does.
    QThreadPool::globalInstance()->start([this, ritorno, carica, ids, gen, conNumeri] {
        // The task's own list: nothing of the frame is touched here.
        auto lista = std::make_shared<std::unique_ptr<TElencoDi_Prenotazione>>();
        QString errore;
        // No exception may leave the pool task. A failure is carried as text, and the list stays
        // null.
        try {
            *lista = carica(ids);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        } catch (...) {
            errore = u"errore sconosciuto"_s;
        }
        ritorno->Posta(u"TFrame_ListView_UnPosto_PiuPO.Aggiorna"_s, [this, lista, errore, gen, conNumeri] {
            // An older load than the newest Aggiorna: dropped (its list goes with it).
            if (gen != FAggiornaGen) return;
            ++FCaricamentiPresi;
            // The frame owns the list from here on. After a failure this is null, so
            // CostruisciRighe leaves no rows and the message header added next stands alone.
            FBookingList = std::move(*lista);
            Attesa_Nascondi();
            CostruisciRighe(FBookingList.get(), conNumeri ? &FDict_BookingId_Number : nullptr);
            if (!errore.isEmpty()) AggiungiHeader(u"Non è stato possibile leggere le prenotazioni del posto: "_s + errore);
        });
    });
}

// Fills the list synchronously from bookings that stay the caller's. Null entries are skipped.
void TFrame_ListView_UnPosto_PiuPO::Aggiorna2(const QList<TPrenotazione*>& a_po_array, const QString& a_cellaId) {
    FSelezionata_POId.clear();
    FState_CurrentCellId = a_cellaId;
    FDataDiRiferimento = TClock::Today();
    FDict_BookingId_Number.clear();
    FBookingList.reset();
    // A load still running belongs to an older filling.
    ++FAggiornaGen;
    // The overtaken load returns before it reaches its own Attesa_Nascondi, so the wait has to be
    // hidden here or it would stay on screen.
    Attesa_Nascondi();
    // The copies live only until this method returns. That is enough because rows keep ids and
    // texts, never booking pointers; BookingList() is null after this filling.
    TElencoDi_Prenotazione copie;
    for (const TPrenotazione* b : a_po_array)
        if (b) copie.Add(b->DeepClone());
    CostruisciRighe(&copie, nullptr);
}

void TFrame_ListView_UnPosto_PiuPO::Clear() {
    FDict_BookingId_Number.clear();
    lv->BeginUpdate();
    lv->Items()->Clear();
    lv->EndUpdate();
    FTestiRiga.clear();
    FDict_ViewModelId_BookingId.clear();
    FDateRange_Id_List.clear();
    FNumeriCerchio.clear();
    FColoriCerchio.clear();
    FLV_Content_Height = 0;
    Ombre_Aggiorna();
}

// Rebuilds all rows from a_list, which is only borrowed for the call. Null or empty gives an empty
// list. a_dict null means running numbers in the circles.
void TFrame_ListView_UnPosto_PiuPO::CostruisciRighe(const TElencoDi_Prenotazione* a_list, const QHash<QString, int32_t>* a_dict) {
    FDateRange_Id_List.clear();
    FNumeriCerchio.clear();
    FColoriCerchio.clear();
    FDict_ViewModelId_BookingId.clear();
    lv->BeginUpdate();
    lv->Items()->Clear();
    FTestiRiga.clear();
    // Noted before the rows are laid out, so that DisponiTestiRighe does nothing until the width
    // really differs from the one used here.
    FLarghezzaDisposta = lv->viewport()->width();
    FLV_Content_Height = 0;
    {
        // A new filling starts without a filter. Signals are blocked so that emptying the box sets
        // off no search while the rows are half built.
        const QSignalBlocker b(lv->SearchBox());
        lv->SearchBox()->clear();
    }
    if (a_list && a_list->Count() > 0) {
        // These pointers belong to a_list and are good only while it lives.
        const QList<TPrenotazione*> array = a_list->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
        const auto g = TBooking_GroupBy_TemporaleState::CreateFrom_BookingArray(array, FDataDiRiferimento, FState_CurrentCellId);
        const bool oggi = FDataDiRiferimento == TClock::Today();
        const QString lunga = FormatDateTime(u"ddd d mmm yyyy"_s, FDataDiRiferimento);
        const QString breve = FormatDateTime(u"d mmm yyyy"_s, FDataDiRiferimento);
        // One counter and one colour switch for all groups, so numbering runs on across headers:
        // two rows in the first group and one in the next give 1 red, 2 orange, 3 red.
        TAddItems_Data data;
        AggiungiGruppo(Format(oggi ? u"Oggi %s"_s : u"In corso %s"_s, {lunga}), g->BookingIdList_Current, array, a_dict, data);
        AggiungiGruppo(Format(oggi ? u"NO SHOW Oggi %s"_s : u"NO SHOW  %s"_s, {lunga}), g->BookingIdList_Current_NOSHOW, array,
                       a_dict, data);
        AggiungiGruppo(Format(u"Futuro (dopo %s)"_s, {breve}), g->BookingIdList_Future, array, a_dict, data);
        AggiungiGruppo(Format(u"Concluso (prima di %s)"_s, {breve}), g->BookingIdList_Past, array, a_dict, data);
        AggiungiGruppo(u"Annullate"_s, g->BookingIdList_Canceled, array, a_dict, data);
        AggiungiGruppo(u"Altri posti"_s, g->BookingIdList_AltriPosti, array, a_dict, data);
    }
    lv->EndUpdate();
    // Measured after EndUpdate, with all row heights set; Ombre_Aggiorna needs it to know how much
    // lies below the visible part.
    FLV_Content_Height = ListView_TotalItemsHeight(lv);
    Ombre_Aggiorna();
}

TQBX_ListViewItem* TFrame_ListView_UnPosto_PiuPO::AggiungiHeader(const QString& a_testo) {
    TQBX_ListViewItem* h = lv->Items()->Add();
    h->SetPurpose(TQBX_ListItemPurpose::Header);
    // Booking rows have positive tags, so -1 never matches an entry in the tables keyed by tag.
    h->SetTag(-1);
    h->TextObject().Bold = true;
    h->TextObject().Align = Qt::AlignHCenter | Qt::AlignBottom;
    h->SetText(a_testo);
    return h;
}

void TFrame_ListView_UnPosto_PiuPO::AggiungiGruppo(const QString& a_titolo, const QStringList& a_ids,
                                                   const QList<TPrenotazione*>& a_array,
                                                   const QHash<QString, int32_t>* a_dict, TAddItems_Data& a_data) {
    // An empty group leaves no title behind.
    if (a_ids.isEmpty()) return;
    AggiungiHeader(a_titolo);
    std::unique_ptr<TGroupByMonthHelper> mesi;
    // A single booking needs no month header under its title. The helper is new for each group, so
    // the first booking listed in a larger group always opens a month header, even if the group
    // before ended in the same month.
    if (a_ids.size() > 1) mesi = std::make_unique<TGroupByMonthHelper>(true);
    for (const QString& id : a_ids) {
        const TPrenotazione* po = TPO_Array_Helper::FindPO(a_array, id);
        if (!po) continue;
        QString testo;
        if (mesi && mesi->NeedNewGroup(po, testo)) AggiungiHeader(testo);
        AggiungiRiga(po, a_dict, a_data);
    }
}

// Adds one booking row and fills the tables kept beside the list. Rows are only ever appended
// during a filling, so the index taken here stays right for FDateRange_Id_List and the circle
// tables; headers count in it too.
void TFrame_ListView_UnPosto_PiuPO::AggiungiRiga(const TPrenotazione* a_po, const QHash<QString, int32_t>* a_dict,
                                                 TAddItems_Data& a_data) {
    TQBX_ListViewItem* item = lv->Items()->Add();
    const int64_t tag = lv->Count() + 1;
    item->SetTag(tag);
    FDict_ViewModelId_BookingId.insert(tag, a_po->Id);
    const int riga = item->Index();

    // The booked days of the row: of the current spot, or of any spot without one.
    for (TDateTime d = DateOf(a_po->DataOraDa()); d <= DateOf(a_po->DataOraA()); d += 1) {
        bool m = false, p = false;
        const bool occupa = FState_CurrentCellId.isEmpty()
                                ? a_po->DeterminaStatoSingoloGiorno(false, QString(), d, true, m, p)
                                : a_po->DeterminaStatoSingoloGiorno(true, FState_CurrentCellId, d, true, m, p);
        if (occupa) FDateRange_Id_List.append(TDateRange_Id{d, riga, a_po->Id});
    }

    // Counts the row even when circles are hidden.
    ++a_data.IndexBase1;
    if (FRowImageVisible) {
        // The table's numbers are one lower than those shown: a stored 4 becomes 5 in the circle.
        // A booking the table does not know gets -1. Without a table the running number is used.
        const int32_t numero = a_dict ? (a_dict->contains(a_po->Id) ? a_dict->value(a_po->Id) + 1 : -1) : a_data.IndexBase1;
        const uint32_t colore = a_data.SetDiColori ? LVUP::kArancio : LVUP::kRosso;
        a_data.SetDiColori = !a_data.SetDiColori;
        QImage bmp;
        TDrawCircleHelper().Draw_Bitmap(bmp, LVUP::kLatoImmagine, LVUP::kLatoImmagine, colore, LVUP::kBianco, QString::number(numero));
        item->SetBitmap(bmp);
        item->SetImageSize(QSizeF(LVUP::kLatoImmagine, LVUP::kLatoImmagine));
        FNumeriCerchio.insert(riga, numero);
        FColoriCerchio.insert(riga, colore);
    }
    item->SetAccessoryVisible(FAccessoryVisible);
    if (FAccessoryVisible) item->SetAccessory(TQBX_ListItemAccessory::More);

    // Main text: the guest and a contact line.
    const QString nome = a_po->OspiteNome.isEmpty() ? TTraduci::Id(2895) : a_po->OspiteNome;
    QString contatto;
    bool scritto = false;
    // Only one contact is shown, the telephone before the e-mail. The address of stay follows it,
    // with a comma only if there was a contact to separate it from.
    if (!a_po->OspiteTelefono().isEmpty()) {
        contatto = a_po->OspiteTelefono();
        scritto = true;
    } else if (!a_po->OspiteEmail().isEmpty()) {
        contatto = a_po->OspiteEmail();
        scritto = true;
    }
    const TCliente_NellaPrenotazione* cliente = a_po->ClienteNellaPO_SeCreato();
    if (cliente && !cliente->DomiciliatoPresso.isEmpty()) contatto += (scritto ? u", "_s : QString()) + cliente->DomiciliatoPresso;

    // Detail: code and state with the length of stay; the dates; the spots.
    bool esiste = false;
    // Where the booking stands against the reference day for the current spot. It decides both the
    // "Occupato" label and the days-to-arrival text below.
    const TPrenotazioneStatoTemporale_Enum temporale =
        a_po->DeterminaStatoTemporale2(FDataDiRiferimento, FState_CurrentCellId, esiste);
    QString stato;
    switch (a_po->Stato()) {
        case TPOTipo_Enum::POTipo_Prenotazione: stato = u", Prenotazione"_s; break;
        // An occupation not in progress on the reference day gets no state text, so the line goes
        // from the code straight to the length of stay.
        case TPOTipo_Enum::POTipo_Occupazione:
            if (temporale == TPrenotazioneStatoTemporale_Enum::pstInCorso ||
                temporale == TPrenotazioneStatoTemporale_Enum::pstInCorso_SenzaCheckIn)
                stato = u", Occupato"_s;
            break;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: stato = u", Annullata"_s; break;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: stato = u", Terminata"_s; break;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: stato = u", DA CONFERMARE"_s; break;
        default: break;
    }
    const int32_t gg = a_po->DeterminaNumeroDiGiorniPrenotati();
    const QString durata = gg <= 0 ? TTraduci::Id(401) : gg == 1 ? TTraduci::Id(559) : Format(TTraduci::Id(562), {gg});
    const QString riga1 = a_po->Codice + stato + u" "_s + durata + u" permanenza totale"_s;
    QString riga2;
    // The countdown makes sense only from today, so another reference day shows the dates alone.
    if (FDataDiRiferimento == TClock::Today() && temporale == TPrenotazioneStatoTemporale_Enum::pstFuturo) {
        // Whole days on both sides: seen on 10 July, an arrival on 14 July at any hour gives 4.
        const int giorni = int(DateOf(a_po->DataOraDa()) - FDataDiRiferimento);
        riga2 = giorni == 1 ? u"arriva in 1 giorno: "_s : Format(u"arriva in %d giorni: "_s, {giorni});
    }
    // Appended, not assigned, to keep the countdown in front. One day shows a single date, more
    // days show first and last.
    if (gg <= 0)
        riga2 += TTraduci::Id(401);
    else if (gg == 1)
        riga2 += FormatDateTime(u"ddd ddddd"_s, a_po->DataOraDa());
    else
        riga2 += Format(u"%s  -  %s"_s, {FormatDateTime(u"ddd ddddd"_s, a_po->DataOraDa()), FormatDateTime(u"ddd ddddd"_s, a_po->DataOraA())});
    QString riga3;
    if (auto info = a_po->Get_PSS_Info()) riga3 = info->GetText_Count(a_po);

    item->SetText(nome + u"\n"_s + contatto);
    item->SetDetail(riga1 + u"\n"_s + riga2 + (riga3.isEmpty() ? QString() : u"\n"_s + riga3));
    // The kit draws single lines: each line is a text of its own, the two objects stay for search.
    item->TextObject().Visible = false;
    item->DetailObject().Visible = false;
    // Five entries in the order of kLinee, which reads them by position. They must be stored
    // before DisponiTestiRiga is called, as it does nothing for a tag it does not find.
    FTestiRiga.insert(tag, {nome, contatto, riga1, riga2, riga3});
    DisponiTestiRiga(item);
}

qreal TFrame_ListView_UnPosto_PiuPO::LarghezzaTestiRiga() const {
    // The room the list's rows give their texts: the row less its margins, its picture and its
    // accessory (as the list draws them).
    qreal w = lv->viewport()->width() - 16.0;
    if (FRowImageVisible) w -= LVUP::kLatoImmagine + 10;
    if (FAccessoryVisible) w -= 22;
    return std::max<qreal>(40, w - 2);
}

// Lays out one row from its stored texts, so it can be repeated for any width without the booking.
// Headers have no stored texts and are left alone.
void TFrame_ListView_UnPosto_PiuPO::DisponiTestiRiga(TQBX_ListViewItem* a_item) {
    const auto it = FTestiRiga.constFind(a_item->Tag());
    if (it == FTestiRiga.constEnd()) return;
    // The row's lines top to bottom: the guest and the contact in bold, then the three detail
    // lines; a line wider than the row goes on at its blanks on the lines below, and the row
    // grows to hold them.
    struct TLinea {
        const char16_t* Nome;
        qreal Distanza;  // from the line above
        bool Grassetto;
        uint32_t Colore;
        qreal Dimensione;
    };
    static const TLinea kLinee[] = {
        {u"nome", 10, true, 0, 12},
        {u"contatto", 20, true, 0, 12},
        {u"dettaglio1", 28, false, 0xFF606060, 10},
        {u"dettaglio2", 20, false, 0xFF606060, 10},
        {u"dettaglio3", 20, false, 0xFF606060, 10},
    };
    const qreal larghezza = LarghezzaTestiRiga();
    a_item->BeginUpdate();
    qreal y = 0;
    for (int i = 0; i < int(std::size(kLinee)); ++i) {
        const TLinea& l = kLinee[i];
        QFont f = lv->font();
        f.setPointSizeF(l.Dimensione);
        f.setBold(l.Grassetto);
        // Step between the parts of a wrapped line: the font's own line spacing, but never under
        // 20.
        const qreal passo = std::max<qreal>(20, std::ceil(QFontMetricsF(f).lineSpacing()));
        const QString testo = it->value(i);
        // An empty text still gives one empty part, so Linea runs and hides whatever that line
        // held. Its distance is added all the same, which keeps the lines below in place.
        const QStringList parti =
            testo.isEmpty() ? QStringList{QString()} : TQBX_TextSizeHelper::ACapo(f, testo, larghezza);
        y += l.Distanza;
        const QString nome = QString::fromUtf16(l.Nome);
        for (int k = 0; k < parti.size(); ++k) {
            if (k > 0) y += passo;
            // The first part bears the plain name and the others a number, as in nome, nome+1,
            // nome+2.
            LVUP::Linea(a_item, k == 0 ? nome : nome + u'+' + QString::number(k), parti[k], y, l.Grassetto, l.Colore,
                        l.Dimensione);
        }
        // What an earlier, narrower layout put on further lines goes.
        for (int k = int(parti.size());; ++k) {
            TQBX_ListItemText* t = a_item->FindDrawable(nome + u'+' + QString::number(k));
            if (!t) break;
            t->Visible = false;
            t->Text.clear();
        }
    }
    // Without wrapping, y ends at 10 + 20 + 28 + 20 + 20 = 98, and 98 + 26 = 124, the least
    // height. One extra part with a step of 20 makes the row 144.
    a_item->SetHeight(std::max(LVUP::kAltezzaRiga, int(std::ceil(y + 26))));
    a_item->EndUpdate();
}

void TFrame_ListView_UnPosto_PiuPO::DisponiTestiRighe() {
    const int larghezza = lv->viewport()->width();
    // Several resizes may queue several calls; the first one to see the new width does the work
    // and the others stop here.
    if (larghezza == FLarghezzaDisposta || FTestiRiga.isEmpty()) return;
    FLarghezzaDisposta = larghezza;
    for (int i = 0; i < lv->Count(); ++i)
        if (TQBX_ListViewItem* item = lv->Item(i); item && !item->IsHeaderOrFooter()) DisponiTestiRiga(item);
    // Wrapping has changed the row heights, so the old total would give a wrong lower shadow.
    FLV_Content_Height = ListView_TotalItemsHeight(lv);
    Ombre_Aggiorna();
}

bool TFrame_ListView_UnPosto_PiuPO::eventFilter(QObject* a_watched, QEvent* a_event) {
    // A new width lays the rows' lines out again (once its layout has settled).
    if (a_watched == lv->viewport() && a_event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this, [this] { DisponiTestiRighe(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(a_watched, a_event);
}

// Turns the shadows on for good; further calls do nothing. Until then Ombre_Aggiorna returns at
// once, so the other methods may call it freely.
void TFrame_ListView_UnPosto_PiuPO::UseShadows() {
    if (FShadows_Init) return;
    FShadows_Init = true;
    lyShadows->show();
    lyShadows->raise();
    img_shadow_top->setPixmap(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(u"img_shadow_top_500_80"_s)));
    img_shadow_bottom->setPixmap(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(u"img_shadow_bottom_500_80"_s)));
    lyShadows->setGeometry(rect());
    Ombre_Aggiorna();
}

// Strips picture and accessory from the rows present, and through the two flags also from those of
// later fillings. Nothing here sets the flags back.
void TFrame_ListView_UnPosto_PiuPO::Row_HideImage_HideAccessory() {
    FRowImageVisible = false;
    FAccessoryVisible = false;
    for (int i = 0; i < lv->Count(); ++i) {
        TQBX_ListViewItem* it = lv->Item(i);
        if (it->IsHeaderOrFooter()) continue;
        it->SetBitmap(QImage());
        it->SetAccessoryVisible(false);
    }
    FNumeriCerchio.clear();
    FColoriCerchio.clear();
    // The lines have the picture's and the accessory's room now.
    FLarghezzaDisposta = -1;
    DisponiTestiRighe();
}

void TFrame_ListView_UnPosto_PiuPO::Search_Show() {
    lv->SetSearchVisible(true);
    Ombre_Aggiorna();
    // A box inside a frame not yet on screen is not visible, and then the focus is left where it
    // is.
    if (lv->SearchBox()->isVisible()) lv->SearchBox()->setFocus();
}

void TFrame_ListView_UnPosto_PiuPO::Search_Hide() {
    // Signals stay on here, unlike in CostruisciRighe, so whoever follows the box learns that the
    // filter is gone.
    lv->SearchBox()->clear();
    lv->SetSearchVisible(false);
    Ombre_Aggiorna();
}

// Gives the days in the order they were recorded. An unknown id gives an empty list, as old
// content is always dropped first.
void TFrame_ListView_UnPosto_PiuPO::GetDateList_forBookingId(const QString& ABookingId, QList<TDateTime>& ADestDateList) const {
    ADestDateList.clear();
    for (const TDateRange_Id& r : FDateRange_Id_List)
        if (r.BookingId == ABookingId) ADestDateList.append(r.Date);
}

// Selects the first listed row occupied on that day, so when two bookings share it the group added
// earlier wins. A day nobody occupies removes the selection and returns an empty id. OnSelectRow
// is not called from here.
void TFrame_ListView_UnPosto_PiuPO::SelectRow_byDate(TDateTime ADate, QString& ABookingId) {
    const TDateTime d = DateOf(ADate);
    for (const TDateRange_Id& r : FDateRange_Id_List) {
        if (r.Date != d) continue;
        lv->ScrollTo(r.RowIndex);
        lv->SetItemIndex(r.RowIndex);
        ABookingId = r.BookingId;
        return;
    }
    lv->SetItemIndex(-1);
    ABookingId.clear();
}

void TFrame_ListView_UnPosto_PiuPO::DeselectRow() {
    if (lv->ItemIndex() >= 0) lv->SetItemIndex(-1);
}

void TFrame_ListView_UnPosto_PiuPO::lvMouseDown(qreal a_y) { FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = a_y; }

void TFrame_ListView_UnPosto_PiuPO::lvItemClick(TQBX_ListViewItem* a_item) {
    // The null test must come first, as the others use the row. A press that did not fall inside
    // the row, such as on the empty space under the last one, takes the selection away.
    if (!a_item || a_item->IsHeaderOrFooter() ||
        !ListView_IsClickInsideItem(lv, a_item, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY)) {
        DeselectRow();
        return;
    }
    const QString id = FDict_ViewModelId_BookingId.value(a_item->Tag());
    if (id.isEmpty()) return;
    FSelezionata_POId = id;
    // Copied now, because by the time the queued call runs a new filling may have changed the
    // current spot.
    const QString cella = FState_CurrentCellId;
    // After the click handling has ended.
    QMetaObject::invokeMethod(
        this,
        [this, id, cella] {
            // Tested when the call runs, not when it is queued: PrimaDiChiamareFree may have
            // cleared the callback in between.
            if (OnSelectRow) (void)TUIExceptionGuard::Esegui(u"TFrame_ListView_UnPosto_PiuPO.OnSelectRow"_s, [&] { OnSelectRow(id, cella); });
        },
        Qt::QueuedConnection);
}

void TFrame_ListView_UnPosto_PiuPO::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (lyShadows) lyShadows->setGeometry(rect());
    Ombre_Aggiorna();
}

// Sets each shadow's strength by how much content is hidden on its side, fading over the last 40
// pixels. Must be called after any change to scroll position, content height, frame size or search
// box.
void TFrame_ListView_UnPosto_PiuPO::Ombre_Aggiorna() {
    if (!FShadows_Init) return;
    const int s = int(std::lround(lv->ScrollViewPos()));
    // Puts the upper shadow below the search box when that is shown.
    const int top = lv->SearchVisible() ? 40 : 0;
    // Scrolled by 10 gives 0.25, by 40 or more gives 1.
    FOmbraSopra = s <= 0 ? 0.0 : s < 40 ? s / 40.0 : 1.0;
    // Content still hidden below: height 1000, scrolled 590, list 400 leaves 10, so 0.25. Content
    // shorter than the list gives a negative rest and no shadow.
    const int r = FLV_Content_Height - s - lv->height();
    FOmbraSotto = r <= 0 ? 0.0 : r < 40 ? r / 40.0 : 1.0;
    img_shadow_top->setGeometry(1, top + 1, width() - 2, 40);
    img_shadow_bottom->setGeometry(1, height() - 40, width() - 2, 40);
    static_cast<QGraphicsOpacityEffect*>(img_shadow_top->graphicsEffect())->setOpacity(FOmbraSopra);
    static_cast<QGraphicsOpacityEffect*>(img_shadow_bottom->graphicsEffect())->setOpacity(FOmbraSotto);
    img_shadow_top->setVisible(FOmbraSopra > 0);
    img_shadow_bottom->setVisible(FOmbraSotto > 0);
}
