/*
 * Shows a list of runs of consecutive free days next to a picture of busy and free days, and lets
 * the user pick one run. ImpostaModello takes the data and sets the texts, then
 * AnimazioneDiAperturaTerminata draws the picture and fills the list, so it has to be called
 * second. A valid click stores the run's first day and length in FSelezionata_DataDa and
 * FSelezionata_GG, then reports true through FOnClose; CloseView reports false. Both ways out go
 * through DoOnClose_Timer, which lets a single close through until ImpostaModello is called again.
 */
#include "UI/Spiaggia/Frame_AggiungiPO_PiuDate_SelezionaUnaData_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/PickerCornice_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Frame_AggiungiPO_PiuDate_SelezionaUnaData_Unit_detail {
namespace {
// Pixel margins around the day picture and its width; the scroll area's width and the height of
// rStato are both computed from them.
constexpr int kImageTop = 12, kImageLeft = 4, kImageBottom = 4, kImageWidth = 240;

// Returns an empty QImage when the shared collection has no bitmap for the id, so callers need no
// null check. Copying a QImage shares its pixels and is cheap.
QImage Immagine(TImmagineId a_iid) {
    const QImage* i = TFrame_IMMAGINI::GetInstance()->GetBitmap(a_iid);
    return i ? *i : QImage();
}
}  // namespace
}  // namespace Frame_AggiungiPO_PiuDate_SelezionaUnaData_Unit_detail

namespace APDS = Frame_AggiungiPO_PiuDate_SelezionaUnaData_Unit_detail;

// Builds the widgets and connections without any data. The message strip starts hidden and the
// picture has zero height until ImpostaModello and Immagine_Disegna run.
TFrame_AggiungiPO_PiuDate_SelezionaUnaData::TFrame_AggiungiPO_PiuDate_SelezionaUnaData(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_AggiungiPO_PiuDate_SelezionaUnaData"_s);
    resize(500, 650);
    const TPickerCornice cornice = PickerCornice_Crea(this, u"#DAA520"_s, u"#EDE6D0"_s, true);
    QWidget* rectTitle = cornice.Titolo;
    QWidget* rectContent = cornice.Contenuto;
    auto* lt = cornice.RigaTitolo;
    lt->setContentsMargins(12, 0, 8, 0);
    lblTitle = new QLabel(TTraduci::Id(2768), rectTitle);
    lblTitle->setStyleSheet(u"color:#333333;font-size:16pt;font-weight:bold;"_s);
    sbtn_Annulla_AltoDestra = PickerCornice_PulsanteAnnulla(rectTitle, QString());
    sbtn_Annulla_AltoDestra->setText(TTraduci::Id(2604));
    lt->addWidget(lblTitle, 1);
    lt->addWidget(sbtn_Annulla_AltoDestra);

    auto* lr = new QVBoxLayout(rectContent);
    lr->setContentsMargins(1, 0, 1, 4);
    lr->setSpacing(0);
    lyInformazioni = new QWidget(rectContent);
    lyInformazioni->setMinimumHeight(50);
    auto* li = new QVBoxLayout(lyInformazioni);
    li->setContentsMargins(12, 4, 12, 4);
    txtInformazioni = new QLabel(lyInformazioni);
    txtInformazioni->setWordWrap(true);
    txtInformazioni->setStyleSheet(u"color:#18892B;font-size:13px;"_s);
    li->addWidget(txtInformazioni);
    lyInformazioni->hide();
    lr->addWidget(lyInformazioni);

    auto* lyContent_Large = new QWidget(rectContent);
    lr->addWidget(lyContent_Large, 1);
    auto* ll = new QHBoxLayout(lyContent_Large);
    ll->setContentsMargins(4, 4, 4, 0);
    ll->setSpacing(8);
    lv = new TQBX_ListView(lyContent_Large);
    // Lista_Riempi centres the text with the same 74, so the two values must change together.
    lv->SetItemHeight(74);
    lv->SetImageSize(QSizeF(48, 48));
    lv->setCursor(Qt::PointingHandCursor);
    lv->setStyleSheet(u"QListView{background:#FFFFFF;border:none;}"_s);
    ll->addWidget(lv, 1);
    // The y of the press is kept because lvItemClick needs it later to tell whether the press fell
    // inside the clicked row.
    connect(lv, &TQBX_ListView::MouseDown, this, [this](QPointF p) { lvMouseDown(p.y()); });
    connect(lv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* i) {
        (void)TUIExceptionGuard::Esegui(u"TFrame_AggiungiPO_PiuDate_SelezionaUnaData.lvItemClick"_s, [&] { lvItemClick(i); });
    });
    // Item views receive mouse events on their viewport, so a filter on the list itself would not
    // see the presses.
    lv->viewport()->installEventFilter(this);

    vsbBitmap = new QScrollArea(lyContent_Large);
    vsbBitmap->setFrameShape(QFrame::NoFrame);
    vsbBitmap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vsbBitmap->setWidgetResizable(true);
    // 240 for the picture, 4 of margin on each side and 2 spare give 250 pixels, so the picture
    // fits with no horizontal scrolling.
    vsbBitmap->setFixedWidth(APDS::kImageWidth + 2 * APDS::kImageLeft + 2);
    auto* contenuto = new QWidget;
    contenuto->setObjectName(u"vsbBitmap_Contenuto"_s);
    contenuto->setAttribute(Qt::WA_StyledBackground, true);
    // Selecting by object name keeps the background on this widget and off its children.
    contenuto->setStyleSheet(u"#vsbBitmap_Contenuto{background:#FFFFE0;}"_s);
    auto* lvb = new QVBoxLayout(contenuto);
    lvb->setContentsMargins(0, 0, 0, 0);
    lvb->setSpacing(0);
    auto* rStatoDelPosto = new QWidget(contenuto);
    rStatoDelPosto->setObjectName(u"rStatoDelPosto"_s);
    rStatoDelPosto->setAttribute(Qt::WA_StyledBackground, true);
    rStatoDelPosto->setStyleSheet(u"#rStatoDelPosto{background:#EFFFCD;}"_s);
    rStatoDelPosto->setFixedHeight(40);
    auto* lsp = new QHBoxLayout(rStatoDelPosto);
    lsp->setContentsMargins(8, 0, 8, 0);
    txtStatoDelPosto = new QLabel(u"Stato del posto"_s, rStatoDelPosto);
    txtStatoDelPosto->setStyleSheet(u"color:#82A301;font-size:13px;font-weight:bold;"_s);
    lsp->addWidget(txtStatoDelPosto);
    lvb->addWidget(rStatoDelPosto);
    rStato = new QWidget(contenuto);
    FImageBusyDays = new QLabel(rStato);
    // The bitmap is taller than the part drawn: shown from its top.
    FImageBusyDays->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FImageBusyDays->move(APDS::kImageLeft, APDS::kImageTop);
    FImageBusyDays->setFixedSize(APDS::kImageWidth, 0);
    rStato->setFixedHeight(0);
    lvb->addWidget(rStato);
    lvb->addStretch(1);
    vsbBitmap->setWidget(contenuto);
    ll->addWidget(vsbBitmap);

    connect(sbtn_Annulla_AltoDestra, &QToolButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"TFrame_AggiungiPO_PiuDate_SelezionaUnaData.sbtnAnnullaClick"_s, [&] { sbtnAnnullaClick(); });
    });
}

TFrame_AggiungiPO_PiuDate_SelezionaUnaData::~TFrame_AggiungiPO_PiuDate_SelezionaUnaData() { FOnClose = nullptr; }

// Drops the callback, the cloned model and the borrowed state. A close still queued after this
// finds FOnClose empty and notifies nobody, and a click finds no run to select.
void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    FModel.reset();
    FStato_Weak = nullptr;
    FDict_RowIndex_ViewModelId.clear();
}

// isHidden() reports the strip's own hide or show setting, so the answer is right even while the
// frame itself is not on screen; isVisible() would be false then.
bool TFrame_AggiungiPO_PiuDate_SelezionaUnaData::InformazioniVisibili() const { return !lyInformazioni->isHidden(); }
QString TFrame_AggiungiPO_PiuDate_SelezionaUnaData::StatoDelPosto() const { return txtStatoDelPosto->text(); }
int TFrame_AggiungiPO_PiuDate_SelezionaUnaData::ImageHeight() const { return FImageBusyDays->height(); }

// Resets the previous choice and reopens the frame for closing. The model is cloned, so the caller
// keeps its own, and a null one becomes an empty list. The state is only pointed to: it must stay
// alive until it is replaced here or dropped by PrimaDiChiamareFree.
void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::ImpostaModello(const QString& ATitle, TDateTime ACalendarioSpiaggia_DateStart,
                                                                TDateTime ACalendarioSpiaggia_DateEnd,
                                                                const TElencoDi_DateEGGConsecutivi* a_model,
                                                                const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    FChiusuraInCorso = false;
    FSelezionata_DataDa = 0;
    FSelezionata_GG = 0;
    FCalendarioSpiaggia_DateStart = ACalendarioSpiaggia_DateStart;
    FCalendarioSpiaggia_DateEnd = ACalendarioSpiaggia_DateEnd;
    FModel = a_model ? a_model->DeepClone() : std::make_unique<TElencoDi_DateEGGConsecutivi>();
    FStato_Weak = a_stato;
    FMessaggioBreve.clear();
    FMessaggioLungo.clear();
    txtInformazioni->clear();
    lyInformazioni->hide();

    if (!a_stato) {
        txtStatoDelPosto->setText(u"Stato del posto"_s);
    } else if (a_stato->GetNumeroDiCelle() <= 1) {
        QString id = a_stato->CellaCorrenteId();
        // The current cell may be unset or not among the state's cells; the first cell is used
        // then.
        if (id.isEmpty() || !a_stato->GetCellaId(id)) id = a_stato->GetCellaId_First();
        const QString posto = id.isEmpty() ? QString() : SpotId_ResolveDisplayText(id);
        txtStatoDelPosto->setText(id.isEmpty() ? u"Stato del posto"_s : u"Stato del posto "_s + posto);
        // A title given by the caller wins. Without one, a single spot gets a default message
        // naming the spot and the calendar's period.
        FMessaggioBreve = !ATitle.isEmpty()
                              ? ATitle
                              : Format(u"Uno o più giorni non sono liberi per il posto %s nel periodo selezionato nel calendario della "
                                       u"spiaggia (%s - %s)."_s,
                                       {posto, FormatDateTime(u"ddddd"_s, ACalendarioSpiaggia_DateStart),
                                        FormatDateTime(u"ddddd"_s, ACalendarioSpiaggia_DateEnd)});
    } else {
        txtStatoDelPosto->setText(Format(u"Stato dei %d posti selezionati"_s, {a_stato->GetNumeroDiCelle()}));
        // There is no default message for several spots: with an empty title the strip stays
        // hidden.
        FMessaggioBreve = ATitle;
    }
    FMessaggioLungo = FMessaggioBreve;
    if (!FMessaggioBreve.isEmpty()) {
        txtInformazioni->setText(FMessaggioBreve);
        lyInformazioni->show();
    }
    sbtn_Annulla_AltoDestra->show();
}

void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::AnimazioneDiAperturaTerminata() {
    Immagine_Disegna();
    Lista_Riempi();
}

// Starts from an empty picture, so without a state, or without a usable period, the label and
// rStato collapse to zero height instead of showing old days.
void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::Immagine_Disegna() {
    FBitmap = QImage();
    FImageBusyDays->clear();
    int32_t h = 0;
    if (FStato_Weak) {
        TBitmapQuadratiniGiorni q;
        // Opaque form of the #FFFFE0 behind the scroll area's content, so the picture blends into
        // it.
        q.FColoreSfondo = 0xFFFFFFE0;
        bool disegna = true;
        if (FStato_Weak->GetNumeroDiCelle() <= 1) {
            q.ImpostaDaStato(FStato_Weak, true, nullptr);
        } else {
            // Several spots: a day is busy when any of them is.
            TDateTime da = 0, a = 0;
            // The days drawn come from the state's period if it resolves, otherwise from the
            // earliest and latest dates in the model. If neither gives a range, both dates become
            // 0 and nothing is drawn.
            const TPeriodoDiOsservazione* p = FStato_Weak->Periodo();
            const TPeriodoDiOsservazione_Risolvi_Result r = p ? p->Risolvi() : TPeriodoDiOsservazione_Risolvi_Result();
            if (r.Valido) {
                da = DateOf(r.DataOraDa);
                a = DateOf(r.DataOraA);
            } else if (!FModel || !FModel->FindMinMax_InTuttiIGruppi(false, da, a)) {
                da = a = 0;
            }
            if (da > 0 && a >= da) {
                // Both ends count, hence the + 1: from the 10th to the 12th is 2 days between but
                // 3 days to draw. The range is set before the loop gives each day its state.
                q.ImpostaDataDa_GG(DaysBetween(da, a) + 1, da);
                for (TDateTime d = da; d <= a; d = IncDay(d, 1)) {
                    if (FStato_Weak->IsGiornoOccupato(d)) q.ImpostaGiornoStato_Occupato_PiuPO(1, d);
                    else q.ImpostaGiornoStato_Libero(d);
                }
            } else {
                disegna = false;
            }
        }
        if (disegna) h = std::max(0, q.Disegna(FBitmap, APDS::kImageWidth, true, nullptr));
    }
    if (!FBitmap.isNull() && h > 0) FImageBusyDays->setPixmap(QPixmap::fromImage(FBitmap));
    // The label takes the height returned by Disegna, which cuts off the unused lower part of the
    // bitmap.
    FImageBusyDays->setFixedSize(APDS::kImageWidth, h);
    // Margins are added only when something was drawn: a height of 100 gives 100 + 12 + 4 = 116,
    // while 0 stays 0.
    rStato->setFixedHeight(h > 0 ? int(std::lround(h + APDS::kImageTop + APDS::kImageBottom)) : 0);
}

// Rebuilds the rows from the free runs of at least one day. Other runs are skipped, so a row's
// index can differ from the run's position in the model; FDict_RowIndex_ViewModelId links the two.
void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::Lista_Riempi() {
    lv->BeginUpdate();
    lv->Items()->Clear();
    FDict_RowIndex_ViewModelId.clear();
    const QImage uno = APDS::Immagine(TImmagineId::iid_calendario_uno_verde);
    const QImage piu = APDS::Immagine(TImmagineId::iid_calendario_piu_verde);
    if (FModel) {
        for (const TDataEGGConsecutivi_Item* run : FModel->ToArray()) {
            if (run->Tipo() != TDataEGGConsecutivi_GGTipoEnum::ge_dggc_Liberi || run->NumeroDiGiorni() <= 0) continue;
            TQBX_ListViewItem* item = lv->Items()->Add();
            item->BeginUpdate();
            const TDateTime da = DateOf(run->DataOraIniziale());
            if (run->NumeroDiGiorni() == 1) {
                item->SetBitmap(uno);
                item->SetText(u"Prenota 1 giorno\nil  "_s + FormatDateTime(u"dddddd"_s, da));
            } else {
                item->SetBitmap(piu);
                item->SetText(Format(u"Prenota fino a %d giorni\nda  %s\n a   %s"_s,
                                     {run->NumeroDiGiorni(), FormatDateTime(u"ddddd"_s, da),
                                      FormatDateTime(u"ddddd"_s, DateOf(run->GetDateEnd()))}));
            }
            // The text's lines drawn one under the other, centred in the row.
            item->TextObject().Visible = false;
            const QStringList righe = item->Text().split(u'\n');
            // Offset of the first line that centres the block in a 74 pixel row: two lines give
            // (74 - 34) / 2 = 20, three give (74 - 51) / 2 = 11.5.
            const qreal alto = 17, primo = (74 - alto * righe.size()) / 2;
            for (int i = 0; i < righe.size(); ++i) {
                TQBX_ListItemText* t = item->AddTextDrawable(u"riga%1"_s.arg(i));
                t->Text = righe[i];
                t->Color = 0xFF0172E1;
                t->FontSize = 10;
                t->Bold = false;
                t->Align = Qt::AlignLeading | Qt::AlignTop;
                t->OffsetY = primo + i * alto;
            }
            item->SetAccessoryVisible(false);
            item->SetTag(run->ViewModelId());
            item->EndUpdate();
            // lvItemClick finds the run through this entry, so it must be added for each row and
            // cleared along with the rows.
            FDict_RowIndex_ViewModelId.insert(item->Index(), run->ViewModelId());
        }
    }
    lv->EndUpdate();
}

void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::lvMouseDown(qreal a_y) { FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = a_y; }

// Accepts a click only if press and release belong to the same row: pressing row 2 and releasing
// on row 3 is refused. When FRigaPremuta is -1 the row comparison is skipped and the position test
// alone decides.
void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::lvItemClick(TQBX_ListViewItem* a_item) {
    if (FChiusuraInCorso || !a_item || a_item->IsHeaderOrFooter()) return;
    // A press outside the row released on it (below the last row, or on another row) is no choice.
    if (!ListView_IsClickInsideItem(lv, a_item, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY) ||
        (FRigaPremuta >= 0 && FRigaPremuta != a_item->Index())) {
        // Clears the selection, so the refused row does not look chosen.
        lv->SetItemIndex(-1);
        return;
    }
    const auto vm = FDict_RowIndex_ViewModelId.constFind(a_item->Index());
    const TDataEGGConsecutivi_Item* run = vm != FDict_RowIndex_ViewModelId.constEnd() && FModel ? FModel->FindViewModelId(*vm) : nullptr;
    if (!run) return;
    // Stored before the close is queued, so the choice is ready when FOnClose runs.
    FSelezionata_DataDa = DateOf(run->DataOraIniziale());
    FSelezionata_GG = run->NumeroDiGiorni();
    DoOnClose_Timer(true);
}

void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::CloseView() { DoOnClose_Timer(false); }

// Later calls are ignored while the flag is set, so a double click or a cancel after a choice
// cannot notify twice, and the first result stands.
void TFrame_AggiungiPO_PiuDate_SelezionaUnaData::DoOnClose_Timer(bool a_result) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    // Queued, so FOnClose runs from the event loop after the current click handler has returned.
    // With this as context, Qt discards the call if the frame is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, a_result] {
            (void)TUIExceptionGuard::Esegui(u"TFrame_AggiungiPO_PiuDate_SelezionaUnaData.DoOnClose"_s, [&] {
                FBitmap = QImage();
                FImageBusyDays->clear();
                if (FOnClose) FOnClose(a_result);
            });
        },
        Qt::QueuedConnection);
}

// Records the row under the press, or -1 for empty space, before the list handles the event. It
// only observes: the event goes on to the base class.
bool TFrame_AggiungiPO_PiuDate_SelezionaUnaData::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == lv->viewport() && a_event->type() == QEvent::MouseButtonPress) {
        const QModelIndex i = lv->indexAt(static_cast<QMouseEvent*>(a_event)->position().toPoint());
        FRigaPremuta = i.isValid() ? i.row() : -1;
    }
    return QWidget::eventFilter(a_obj, a_event);
}
