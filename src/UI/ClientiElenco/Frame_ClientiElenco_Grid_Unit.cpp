/*
 * Shows bookings in a table whose texts, order, filter and totals come from FLogic. FModel holds
 * the rows taken from the logic, and the delegate paints them with the colours chosen by the kit.
 * Whenever the rows change, the model is emptied first, then the logic is updated, then the model
 * is filled again, so the table never points at replaced items. Sorting and filtering show a wait
 * overlay and do the work in a timer 30 ms later, with a busy flag against repeated clicks. A null
 * FLogic marks the grid as already released.
 */
#include "UI/ClientiElenco/Frame_ClientiElenco_Grid_Unit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "UI/Kit/Frame_ClientiElenco_Filtro_Trackbar_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Pagamenti/RiepilogoTotaliPerCliente_Griglia_Kit_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElenco_Grid_Unit_detail {
using A = TClientiElenco_Grid_Allineamento;
namespace Kit = RiepilogoTotaliPerCliente_Griglia_Kit;

// Returns int because both the model role and the painter take the flags as a number: Leading
// gives 0x01 | 0x80 = 129, Center 132. Trailing leaves the switch and gets the right-aligned
// value, 130.
int Allinea(int a_colonna) {
    switch (TClientiElenco_Grid_Logic::Allineamento(a_colonna)) {
        case A::Leading: return int(Qt::AlignLeft | Qt::AlignVCenter);
        case A::Center: return int(Qt::AlignCenter);
        case A::Trailing: break;
    }
    return int(Qt::AlignRight | Qt::AlignVCenter);
}

// Builds one legend entry: box, colour sample, text. A swatch of 0 means no sample, as for
// "Chiuso", which is a filter without a state colour. The returned box belongs to its row widget.
QCheckBox* Legenda(QWidget* a_parent, QLayout* a_layout, const QString& a_name, const QString& a_text, uint32_t a_swatch) {
    auto* row = new QWidget(a_parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 8, 0);
    h->setSpacing(4);
    auto* cb = new QCheckBox(row);
    cb->setObjectName(a_name);
    h->addWidget(cb);
    if (a_swatch) h->addWidget(Kit::Campione(row, a_swatch));
    auto* l = new QLabel(a_text, row);
    h->addWidget(l);
    a_layout->addWidget(row);
    return cb;
}
}  // namespace Frame_ClientiElenco_Grid_Unit_detail

namespace FCEG_D = Frame_ClientiElenco_Grid_Unit_detail;

// Answers Qt's requests from the item of the row each time and stores no texts of its own; row
// handling is inherited from the base model.
class TFrame_ClientiElenco_Grid::TModel : public RiepilogoTotaliPerCliente_Griglia_Kit::TModelloRighe {
public:
    TModel(QObject* a_parent, const TClientiElenco_Grid_Logic* a_logic) : TModelloRighe(a_parent), FLogic(a_logic) {}
    int columnCount(const QModelIndex& a_parent = {}) const override {
        // A table has no child rows, so any valid parent has zero columns.
        return a_parent.isValid() ? 0 : kClientiElenco_Grid_NumeroColonne;
    }
    // A row without an item gives an empty value for every role.
    QVariant data(const QModelIndex& a_i, int a_role) const override {
        const TRiepilogoTotaliPerCliente_Item* item = Item(a_i.row());
        if (!item) return {};
        if (a_role == Qt::DisplayRole) return TClientiElenco_Grid_Logic::TestoCella(item, a_i.column());
        if (a_role == Qt::TextAlignmentRole) return FCEG_D::Allinea(a_i.column());
        if (a_role == Qt::FontRole) return RiepilogoTotaliPerCliente_Griglia_Kit::FontDellaRiga(*item);
        return {};
    }
    QVariant headerData(int a_section, Qt::Orientation a_o, int a_role) const override {
        if (a_o != Qt::Horizontal) return {};
        if (a_role == Qt::DisplayRole) return TClientiElenco_Grid_Logic::Intestazione(a_section);
        if (a_role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }

private:
    const TClientiElenco_Grid_Logic* FLogic;
};

// Replaces the standard cell painting completely, so a row without an item is left undrawn.
class TFrame_ClientiElenco_Grid::TDelegate : public QStyledItemDelegate {
public:
    TDelegate(QObject* a_parent, const TModel* a_model) : QStyledItemDelegate(a_parent), FModel(a_model) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        using namespace FCEG_D;
        const TRiepilogoTotaliPerCliente_Item* item = FModel->Item(i.row());
        if (!item) return;
        Kit::TCella c = Kit::CellaDellaRiga(*item);
        // Cells start from the colours of their row; the state column alone takes the fill of its
        // state with white text. A fill of 0 means the state has no colour, and the row's own
        // colours stay.
        if (i.column() == int(TClientiElenco_Grid_Colonna::scolTemporaleState)) {
            if (const uint32_t fill = Kit::ColoreStato(item->PO_TemporalState)) {
                c.Riempimento = fill;
                c.Testo = Qt::white;
            }
        }
        // Uses the same Allinea as the model's alignment role, so the painted text and the model
        // agree.
        Kit::Dipingi(p, o, i, c, Allinea(i.column()));
    }

private:
    const TModel* FModel;
};

// The logic must exist before Costruisci, which hands its pointer to the model, and the controls
// must exist before the filter is written into them.
TFrame_ClientiElenco_Grid::TFrame_ClientiElenco_Grid(QWidget* AOwner)
    : QWidget(AOwner),
      FLogic(std::make_unique<TClientiElenco_Grid_Logic>()),
      FRitorno(std::make_unique<TRitornoAlMainThread>()) {
    setObjectName(u"Frame_ClientiElenco_Grid"_s);
    resize(1200, 564);
    Costruisci();
    ScriviFiltroNeiControlli();
}

TFrame_ClientiElenco_Grid::~TFrame_ClientiElenco_Grid() { PrimaDiChiamareFree(); }

// The rows are dropped while the logic that supplied them is still alive. A second call, such as
// the one from the destructor, stops at the null check.
void TFrame_ClientiElenco_Grid::PrimaDiChiamareFree() {
    if (!FLogic) return;
    FModel->Imposta({});
    FAttesa.reset();
    FLogic.reset();
}

void TFrame_ClientiElenco_Grid::Costruisci() {
    using namespace FCEG_D;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(u"rTop"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    top->setStyleSheet(u"#rTop{background:#F3F3F3;}"_s);
    top->setFixedHeight(145);
    auto* th = new QHBoxLayout(top);
    th->setContentsMargins(8, 4, 8, 4);
    FView_FiltroAncoraDaPagare = new TFrame_ClientiElenco_Filtro_Trackbar(top);
    FView_FiltroAncoraDaPagare->setObjectName(u"rtpc_g_v_filtro_ancoraDaPagare"_s);
    FView_GGResidui = new TFrame_ClientiElenco_Filtro_Trackbar(top);
    FView_GGResidui->setObjectName(u"rtpc_g_v_filtro_ggResidui"_s);
    // Moving a bar changes nothing by itself, unlike the check boxes, which start the filter as
    // soon as they are toggled.
    for (TFrame_ClientiElenco_Filtro_Trackbar* tb : {FView_FiltroAncoraDaPagare, FView_GGResidui}) {
        tb->SetMostraNumeroDiRisultatiDelFiltro(false);
        tb->OnModificato = [] {};  // applied with "Applica filtro"
        th->addWidget(tb, 1);
    }
    auto* buttons = new QVBoxLayout();
    SpeedButton1 = new QPushButton(u"Applica filtro"_s, top);
    SpeedButton2 = new QPushButton(u"Pulisci filtro"_s, top);
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    th->addLayout(buttons);
    th->addStretch();
    sbtnMostraTotali = new QPushButton(u"Mostra totali"_s, top);
    th->addWidget(sbtnMostraTotali);
    for (QPushButton* b : {SpeedButton1, SpeedButton2, sbtnMostraTotali}) b->setMinimumSize(120, 34);
    v->addWidget(top);

    sgrid = new QTableView(this);
    sgrid->setObjectName(u"sgrid"_s);
    // The view takes ownership of neither model nor delegate; giving both sgrid as parent is what
    // gets them deleted.
    FModel = new TModel(sgrid, FLogic.get());
    sgrid->setModel(FModel);
    sgrid->setItemDelegate(new TDelegate(sgrid, FModel));
    sgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrid->verticalHeader()->hide();
    sgrid->verticalHeader()->setDefaultSectionSize(36);
    sgrid->horizontalHeader()->setFixedHeight(36);
    // The sort depends on this: sectionClicked is emitted only when the sections are clickable.
    sgrid->horizontalHeader()->setSectionsClickable(true);
    sgrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgrid->setShowGrid(false);
    // Starting widths, 1195 pixels in total against the frame's 1200. The array is sized by the
    // column constant, so a column added there without a width here would start at 0.
    const int widths[kClientiElenco_Grid_NumeroColonne] = {130, 90, 90, 50, 80, 150, 100, 130, 65, 110, 100, 100};
    for (int c = 0; c < kClientiElenco_Grid_NumeroColonne; ++c) sgrid->setColumnWidth(c, widths[c]);
    connect(sgrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int a_s) { sgridHeaderClick(a_s); });
    v->addWidget(sgrid, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(u"rBottom"_s);
    bottom->setAttribute(Qt::WA_StyledBackground, true);
    bottom->setStyleSheet(u"#rBottom{background:#F3F3F3;}"_s);
    bottom->setFixedHeight(50);
    auto* bh = new QHBoxLayout(bottom);
    bh->setContentsMargins(8, 4, 8, 4);
    sbtnPrint = new QPushButton(u"Stampa"_s, bottom);
    sbtnPrint->setMinimumSize(90, 34);
    bh->addWidget(sbtnPrint);
    bh->addStretch();
    cbFilter_State_InProgress = Legenda(bottom, bh, u"cbFilter_State_InProgress"_s, u"In corso"_s, Kit::kInCorso);
    cbFilter_State_Future = Legenda(bottom, bh, u"cbFilter_State_Future"_s, u"Futuro"_s, Kit::kFuturo);
    cbFilter_State_Over = Legenda(bottom, bh, u"cbFilter_State_Over"_s, u"Terminato"_s, Kit::kTerminato);
    cbFilter_State_Canceled = Legenda(bottom, bh, u"cbFilter_State_Canceled"_s, u"Annullato"_s, Kit::kAnnullato);
    chkFilter_Close = Legenda(bottom, bh, u"chkFilter_Close"_s, u"Chiuso"_s, 0);
    bh->addStretch();
    v->addWidget(bottom);

    const QCheckBox* boxes[] = {cbFilter_State_InProgress, cbFilter_State_Future, cbFilter_State_Over, cbFilter_State_Canceled};
    for (int i = 0; i < 4; ++i) const_cast<QCheckBox*>(boxes[i])->setProperty("tag", i);
    // toggled also fires when code changes a box, not only on a click; ScriviFiltroNeiControlli
    // raises its flag for this reason.
    for (QCheckBox* cb : {cbFilter_State_InProgress, cbFilter_State_Future, cbFilter_State_Over, cbFilter_State_Canceled,
                          chkFilter_Close})
        connect(cb, &QCheckBox::toggled, this, [this] { FiltroModificato(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(sbtnMostraTotali, &QPushButton::clicked, this, [this] { sbtnMostraTotaliClick(); });
    connect(sbtnPrint, &QPushButton::clicked, this, [this] { sbtnPrintClick(); });
}

// Sets the flag while writing, so that changed boxes do not start a filter run. The old value is
// put back rather than false: SpeedButton2Click calls this with the flag already true and needs it
// to stay so until its timer ends.
void TFrame_ClientiElenco_Grid::ScriviFiltroNeiControlli() {
    const bool was = FFilterClick_InProgress;
    FFilterClick_InProgress = true;
    const TClientiElenco_Grid_Controlli c = FLogic->FiltroNeiControlli();
    FView_FiltroAncoraDaPagare->SetValue(c.ImportoDaPagare);
    FView_GGResidui->SetValue(c.GGResidui);
    cbFilter_State_InProgress->setChecked(c.InCorso);
    cbFilter_State_Future->setChecked(c.Futuro);
    cbFilter_State_Over->setChecked(c.Terminato);
    cbFilter_State_Canceled->setChecked(c.Annullato);
    chkFilter_Close->setChecked(c.Chiuso);
    FFilterClick_InProgress = was;
}

// The reverse of ScriviFiltroNeiControlli: a new filter control has to be added to both, or its
// value is lost on one of the two ways.
TClientiElenco_Grid_Controlli TFrame_ClientiElenco_Grid::LeggiControlli() const {
    TClientiElenco_Grid_Controlli c;
    c.ImportoDaPagare = FView_FiltroAncoraDaPagare->Value();
    c.GGResidui = FView_GGResidui->Value();
    c.InCorso = cbFilter_State_InProgress->isChecked();
    c.Futuro = cbFilter_State_Future->isChecked();
    c.Terminato = cbFilter_State_Over->isChecked();
    c.Annullato = cbFilter_State_Canceled->isChecked();
    c.Chiuso = chkFilter_Close->isChecked();
    return c;
}

// Loads another list and brings the controls in line with the logic's filter before the rows are
// shown.
void TFrame_ClientiElenco_Grid::Aggiorna(const TElencoDi_Prenotazione* a_list) {
    if (!FLogic) return;
    FModel->Imposta({});
    FLogic->Aggiorna(a_list);
    ScriviFiltroNeiControlli();
    // Clears the busy marks so that the new list accepts clicks at once.
    FColumnClick_InProgress = false;
    FFilterClick_InProgress = false;
    FView_FiltroAncoraDaPagare->Prepara(TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_ImportoResiduo,
                                        FLogic->ArrayController(), FLogic->MaxDaPagare());
    // The number of days is converted to Currency because it goes through the same parameter as
    // the amount of the other bar.
    FView_GGResidui->Prepara(TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_QuantiGiorniAncora, FLogic->ArrayController(),
                             Currency(FLogic->MaxGG()));
    FModel->Imposta(FLogic->Items());
    TFMXStringGridHelper::AdattaColonneAiTesti(sgrid);  // a long state or name shows whole
}

// Empties rows and logic only; the filter controls are not rewritten here.
void TFrame_ClientiElenco_Grid::Clear() {
    if (!FLogic) return;
    FModel->Imposta({});
    FLogic->Clear();
}

// Common last step of sorting and filtering. The model is emptied before Riempi because the logic
// may rebuild the items the rows refer to.
void TFrame_ClientiElenco_Grid::RiempiGriglia() {
    FModel->Imposta({});
    FLogic->Riempi();
    FModel->Imposta(FLogic->Items());
    TFMXStringGridHelper::AdattaColonneAiTesti(sgrid);
    sgrid->viewport()->update();
}

// FAttesa is passed as the member itself, not a copy, so the kit can create the overlay in it;
// this class creates it nowhere else.
void TFrame_ClientiElenco_Grid::MostraAttesa() { RiepilogoTotaliPerCliente_Griglia_Kit::MostraAttesa(FAttesa, this); }

void TFrame_ClientiElenco_Grid::NascondiAttesa() { RiepilogoTotaliPerCliente_Griglia_Kit::NascondiAttesa(FAttesa); }

void TFrame_ClientiElenco_Grid::sgridHeaderClick(int a_section) {
    if (!FLogic || FColumnClick_InProgress) return;
    if (!FLogic->OrdinaPerColonna(a_section)) return;
    // Raised only after the logic accepted the column. Set earlier, a refused column would leave
    // it true with no timer to clear it, and later header clicks would be ignored.
    FColumnClick_InProgress = true;
    MostraAttesa();
    // The refill runs on the UI thread; the 30 ms give the event loop time to draw the overlay
    // before it is blocked.
    TTimerOneShot::Start(30, FRitorno->Context(), [this] {
        RiempiGriglia();
        NascondiAttesa();
        FColumnClick_InProgress = false;
    });
}

// The controls are read when the timer fires, not at the click. If one box changes at 0 ms and
// another at 20, the second signal is ignored but its state is still read at 30. Bar positions are
// read too, so toggling a box also applies a bar moved earlier.
void TFrame_ClientiElenco_Grid::FiltroModificato() {
    if (!FLogic || FFilterClick_InProgress) return;
    FFilterClick_InProgress = true;
    MostraAttesa();
    TTimerOneShot::Start(30, FRitorno->Context(), [this] {
        FLogic->ControlliNelFiltro(LeggiControlli());
        RiempiGriglia();
        NascondiAttesa();
        FFilterClick_InProgress = false;
    });
}

void TFrame_ClientiElenco_Grid::SpeedButton1Click() { FiltroModificato(); }

// Resets the filter and the controls at once and leaves only the refill to the timer, which
// therefore does not read the controls back.
void TFrame_ClientiElenco_Grid::SpeedButton2Click() {
    if (!FLogic || FFilterClick_InProgress) return;
    FFilterClick_InProgress = true;
    MostraAttesa();
    FLogic->PulisciFiltro();
    ScriviFiltroNeiControlli();
    TTimerOneShot::Start(30, FRitorno->Context(), [this] {
        RiempiGriglia();
        NascondiAttesa();
        FFilterClick_InProgress = false;
    });
}

// Shows the totals as the logic has them at the click; it neither waits for nor blocks a pending
// sort or filter.
void TFrame_ClientiElenco_Grid::sbtnMostraTotaliClick() {
    if (!FLogic) return;
    FCEG_D::Kit::Mostra(FLogic->TestoTotali());
}

void TFrame_ClientiElenco_Grid::sbtnPrintClick() {
    // The checks are made when the timer fires, so they see the state of that moment. Clicks at 0
    // and 50 ms fire at 80 and 130, and the second does nothing if the first print is still
    // running.
    TTimerOneShot::Start(80, FRitorno->Context(), [this] {
        if (!FLogic || FStampaInCorso) return;
        // The flag takes the returned value, so a print that did not start leaves the button
        // usable; the callback lowers it at the end.
        FStampaInCorso = FCEG_D::Kit::Stampa(FLogic->RiepilogoCondiviso(), FLogic->Items(), FRitorno->Handle(),
                                             u"ClientiElenco_Grid.Stampa"_s, [this](bool a_ok, const QString& a_errore) {
                                                 FStampaInCorso = false;
                                                 // A failure without text gets the generic message,
                                                 // while a failure with text shows that text.
                                                 FCEG_D::Kit::Mostra(!a_ok && a_errore.isEmpty() ? u"Stampa non riuscita."_s : a_errore);
                                             });
    });
}
