#include "Frame_Pacchetti_ElencoEmbedded_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "Calvexa_Pacchetti_Unit.h"
#include "Format_Unit.h"
#include "Prenotazione_Passo_SelezionaPacchetto_Modello_Unit.h"
#include "TPOS_Acquisti_Unit.h"
#include "UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kPacchettiEmbedded_RuoloId = Qt::UserRole + 1;
constexpr int kPacchettiEmbedded_RuoloPrezzo = Qt::UserRole + 2;

QWidget* PacchettiEmbedded_Riga(QWidget* a_parent, const TPacchetto* a_p, const QString& a_prezzo) {
    auto* w = new QWidget(a_parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(12, 6, 12, 6);
    auto* v = new QVBoxLayout();
    v->setSpacing(0);
    auto* nome = new QLabel(a_p->Nome(), w);
    QFont f = nome->font();
    f.setPixelSize(16);
    f.setBold(true);
    nome->setFont(f);
    v->addWidget(nome);
    if (!a_p->Descrizione().isEmpty()) {
        auto* d = new QLabel(a_p->Descrizione(), w);
        d->setStyleSheet(u"color: #667085;"_s);
        v->addWidget(d);
    }
    h->addLayout(v, 1);
    auto* prezzo = new QLabel(a_prezzo, w);
    QFont fp = prezzo->font();
    fp.setPixelSize(16);
    prezzo->setFont(fp);
    prezzo->setStyleSheet(u"color: #06326F;"_s);
    h->addWidget(prezzo);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

}  // namespace

TFrame_Pacchetti_ElencoEmbedded::TFrame_Pacchetti_ElencoEmbedded(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"FramePacchettiElencoEmbedded"_s);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(4);
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(u"edtSearch"_s);
    edtSearch->setPlaceholderText(u"Cerca"_s);
    edtSearch->setClearButtonEnabled(true);
    main->addWidget(edtSearch);
    lvPacchetti = new QListWidget(this);
    lvPacchetti->setObjectName(u"lvPacchetti"_s);
    lvPacchetti->setFrameShape(QFrame::NoFrame);
    lvPacchetti->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lvPacchetti->setStyleSheet(u"QListWidget::item { border-bottom: 1px solid #EAECF0; }"
                               "QListWidget::item:selected { background: #EAF5FF; }"_s);
    main->addWidget(lvPacchetti, 1);
    connect(edtSearch, &QLineEdit::textChanged, this, [this] { Ricostruisci(); });
    connect(lvPacchetti, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* a_item) { RigaToccata(a_item->data(kPacchettiEmbedded_RuoloId).toString()); });
}

TFrame_Pacchetti_ElencoEmbedded::~TFrame_Pacchetti_ElencoEmbedded() { PrimaDiChiamareFree(); }

void TFrame_Pacchetti_ElencoEmbedded::PreparaPer_AggiungiPrenotazione_Popup() {
    lvPacchetti->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TFrame_Pacchetti_ElencoEmbedded::Aggiorna(const TPOS_Acquisto* a_purchase, int32_t a_rowNum,
                                               const QList<TPacchetto*>& a_pacchetti, int32_t a_sortMode) {
    FPurchase = a_purchase ? a_purchase->DeepClone() : nullptr;
    FRowNum = a_rowNum;
    FPacchetti = a_pacchetti;
    TElencoDi_Pacchetto::Internal_SortArray(FPacchetti, TElencoDi_Pacchetto_OrderBy_Enum(a_sortMode));
    Ricostruisci();
}

void TFrame_Pacchetti_ElencoEmbedded::AggiornaDaElenco(const TElencoDi_Pacchetto* a_elenco) {
    FPurchase.reset();
    FRowNum = 0;
    FPacchetti = a_elenco ? a_elenco->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)
                          : QList<TPacchetto*>();
    Ricostruisci();
}

void TFrame_Pacchetti_ElencoEmbedded::Ricostruisci() {
    lvPacchetti->clear();
    const QString cerca = edtSearch->text().trimmed();
    for (const TPacchetto* p : FPacchetti) {
        if (!p) continue;
        if (!cerca.isEmpty() && !p->Nome().contains(cerca, Qt::CaseInsensitive)) continue;
        Currency prezzo;
        const QString testo = TPrenotazione_Passo_SelezionaPacchetto_Modello::PrezzoPerRiga(FPurchase.get(), FRowNum, p, prezzo)
                                  ? Format(u"%m"_s, {prezzo})
                                  : QString();
        auto* item = new QListWidgetItem(lvPacchetti);
        item->setData(kPacchettiEmbedded_RuoloId, p->PacchettoId());
        item->setData(kPacchettiEmbedded_RuoloPrezzo, testo);
        QWidget* riga = PacchettiEmbedded_Riga(lvPacchetti, p, testo);
        item->setSizeHint(QSize(0, std::max(52, riga->sizeHint().height())));
        lvPacchetti->setItemWidget(item, riga);
    }
}

void TFrame_Pacchetti_ElencoEmbedded::MostraPrimaRiga() {
    if (lvPacchetti->count() > 0) lvPacchetti->scrollToItem(lvPacchetti->item(0), QAbstractItemView::PositionAtTop);
}

void TFrame_Pacchetti_ElencoEmbedded::NascondiSearchBox() { edtSearch->hide(); }

void TFrame_Pacchetti_ElencoEmbedded::ClearView() {
    FPacchetti.clear();
    FPurchase.reset();
    FRowNum = 0;
    lvPacchetti->clear();
}

void TFrame_Pacchetti_ElencoEmbedded::PrimaDiChiamareFree() {
    FOnItemClick = nullptr;
    FPacchetti.clear();
    FPurchase.reset();
}

void TFrame_Pacchetti_ElencoEmbedded::RigaToccata(const QString& a_pacchettoId) {
    if (!FOnItemClick || a_pacchettoId.isEmpty()) return;
    const auto proc = FOnItemClick;
    (void)TUIExceptionGuard::Esegui(objectName(), [&] { proc(a_pacchettoId); });
}

QStringList TFrame_Pacchetti_ElencoEmbedded::IdsVisibili() const {
    QStringList ids;
    for (int i = 0; i < lvPacchetti->count(); ++i) ids << lvPacchetti->item(i)->data(kPacchettiEmbedded_RuoloId).toString();
    return ids;
}

QString TFrame_Pacchetti_ElencoEmbedded::PrezzoTesto(const QString& a_pacchettoId) const {
    for (int i = 0; i < lvPacchetti->count(); ++i)
        if (lvPacchetti->item(i)->data(kPacchettiEmbedded_RuoloId).toString() == a_pacchettoId)
            return lvPacchetti->item(i)->data(kPacchettiEmbedded_RuoloPrezzo).toString();
    return QString();
}
