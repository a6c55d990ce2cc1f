/*
 * Draws QR codes for the places of a beach: a sample with the chosen texts, one place picked from
 * a list, or the whole beach written to a file by a background task. The main screen holds the
 * choices and pushes them into the place list, which draws the selected cell through the same kind
 * of widget the sample uses. Prepare must run before each showing, since it picks the beach,
 * resets the fields and lowers the closing flag. The background task works on copied choices and
 * reaches the widgets only through calls queued to the main thread.
 */
#include "UI/QRCode/Frame_QRCode_Draw_PostiSpiaggia_Unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "App/QRCode_PostiSpiaggia_Genera_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/SpiaggeEditorPrecedente_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kAltezzaVuota = 100;
constexpr int kAnteprimaMassima = 320;  // pixels the shown symbol takes at most

// Returns an empty string when the operator cancels, which the callers take as nothing to do. The
// default suffix is added to a name typed without one: posti with png becomes posti.png.
QString ScegliFileSalva(QWidget* a_parent, const QString& a_nome, const QString& a_ext) {
    QFileDialog d(a_parent, u"Selezionare il file di destinazione"_s,
                  QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(a_nome),
                  u"*.%1"_s.arg(a_ext));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(a_ext);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
}

const TSpiaggia* TrovaSpiaggia(const TTopologia* a_t, const QString& a_id) {
    return a_t && a_t->Spiagge() && !a_id.isEmpty() ? a_t->Spiagge()->Find(a_id) : nullptr;
}
}  // namespace

// ---- one drawing

TFrame_QRCode_Draw_PostiSpiaggia::TFrame_QRCode_Draw_PostiSpiaggia(QWidget* a_parent) : QWidget(a_parent) {
    static std::atomic<int> numero{0};
    setObjectName(u"Frame_QRCode_Draw_PostiSpiaggia"_s + QString::number(++numero));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lySezioneQRCode = new QWidget(this);
    auto* sezione = new QVBoxLayout(lySezioneQRCode);
    sezione->setContentsMargins(0, 0, 0, 0);
    RectangleQRCode = new QLabel(lySezioneQRCode);
    RectangleQRCode->setAlignment(Qt::AlignCenter);
    RectangleQRCode->setStyleSheet(u"background-color: white;"_s);
    RectangleQRCode->setVisible(false);
    sezione->addWidget(RectangleQRCode);
    layout->addWidget(lySezioneQRCode, 0, Qt::AlignTop);
    layout->addStretch(1);
    lySezioneQRCode->setMinimumHeight(kAltezzaVuota);
}

TFrame_QRCode_Draw_PostiSpiaggia::~TFrame_QRCode_Draw_PostiSpiaggia() = default;

// Keeps the full-size image in FBitmap and leaves the shown, reduced copy to Mostra, so saving
// does not depend on the widget's size. An empty text counts as a clear.
void TFrame_QRCode_Draw_PostiSpiaggia::QRCode_Draw(bool a_small, const QString& a_text, const QString& a_readable) {
    if (!FQRCode_Encoder_InitEseguito) {
        FQRCode_Encoder_InitEseguito = true;
        FQRCode_Encoder_LastText.clear();
        FQRCode_BitmapGenerata = false;
    }
    FQRCode_Encoder_LastText = a_text;
    if (a_text.isEmpty()) {
        QRCode_Clear();
        return;
    }
    RectangleQRCode->setVisible(true);
    QString testo = a_text;
    // A backslash followed by n, two characters in the text, becomes a real line break in the
    // symbol. FQRCode_Encoder_LastText keeps the text as it was given.
    testo.replace(u"\\n"_s, u"\n"_s);
    // The small side follows the screen scale: at 1.5 it is 300 * 1.5 = 450 pixels. Otherwise the
    // generator class supplies the side.
    const int lato = a_small ? int(std::nearbyint(300.0 * TQRCode_Utils::GetScreenScale()))
                             : TQRCode_PostiSpiaggia_Genera::LatoGrande();
    FBitmap = TQRCode_PostiSpiaggia_Genera::Disegna(testo, a_readable, lato);
    FQRCode_BitmapGenerata = !FBitmap.isNull() && FBitmap.width() > 0;
    Mostra();
}

void TFrame_QRCode_Draw_PostiSpiaggia::Mostra() {
    if (!FQRCode_BitmapGenerata) {
        RectangleQRCode->clear();
        return;
    }
    // The smallest of 320, the image's own width and the widget's width, the last taken as at
    // least 120, so the symbol is never enlarged. A 900 pixel image in a 250 pixel widget shows at
    // 250, in an 80 pixel one at 120.
    const int lato = std::min({kAnteprimaMassima, FBitmap.width(), std::max(120, width())});
    const QPixmap pm = QPixmap::fromImage(FBitmap.scaled(lato, lato, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    RectangleQRCode->setPixmap(pm);
    if (lySezioneQRCode->minimumHeight() < pm.height()) lySezioneQRCode->setMinimumHeight(pm.height());
}

void TFrame_QRCode_Draw_PostiSpiaggia::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // The picture is scaled again from the full image, not from the shown pixmap, so repeated
    // resizing loses no sharpness.
    if (FQRCode_BitmapGenerata) Mostra();
}

void TFrame_QRCode_Draw_PostiSpiaggia::QRCode_Clear() {
    FQRCode_Encoder_LastText.clear();
    FQRCode_BitmapGenerata = false;
    FBitmap = QImage();
    RectangleQRCode->clear();
    RectangleQRCode->setVisible(false);
}

bool TFrame_QRCode_Draw_PostiSpiaggia::GetBitmap(QImage& a_bitmap) const {
    if (!FQRCode_BitmapGenerata || FBitmap.isNull()) return false;
    a_bitmap = FBitmap;
    return true;
}

int TFrame_QRCode_Draw_PostiSpiaggia::GetViewHeight() const {
    return FQRCode_BitmapGenerata ? lySezioneQRCode->minimumHeight() : kAltezzaVuota;
}

void TFrame_QRCode_Draw_PostiSpiaggia::PrimaDiChiamareFree() {
    QRCode_Clear();
    // Once detached, the widget is no longer deleted with its parent, so the caller has to delete
    // it.
    setParent(nullptr);
}

// ---- "Genera uno"

std::function<QString(QWidget*, const QString&)>& TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::ScegliFile() {
    // The method hands out a reference to this one shared function, so assigning another one
    // replaces the save dialog for each list in the program. The function gets the proposed file
    // name, and an empty result means cancelled.
    static std::function<QString(QWidget*, const QString&)> f = [](QWidget* a_parent, const QString& a_nome) {
        return ScegliFileSalva(a_parent, a_nome, u"png"_s);
    };
    return f;
}

TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti(QWidget* a_parent,
                                                                                           const TTopologia* a_topologia)
    : QWidget(a_parent), FTopologia(a_topologia) {
    setObjectName(u"Frame_QRCode_Draw_PostiSpiaggia_ElencoPosti"_s);
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    auto* sinistra = new QVBoxLayout;
    edtCerca = new QLineEdit(this);
    edtCerca->setPlaceholderText(u"Cerca"_s);
    edtCerca->setClearButtonEnabled(true);
    lvPostiLiberi = new QListWidget(this);
    lvPostiLiberi->setIconSize(QSize(48, 48));
    sinistra->addWidget(edtCerca);
    sinistra->addWidget(lvPostiLiberi, 1);
    riga->addLayout(sinistra, 1);

    auto* anteprima = new QVBoxLayout;
    auto* titolo = new QLabel(u"Anteprima"_s, this);
    QFont bold = titolo->font();
    bold.setBold(true);
    titolo->setFont(bold);
    txtSelectedCell = new QLabel(this);
    txtSelectedCell->setWordWrap(true);
    FView_QRCode = new TFrame_QRCode_Draw_PostiSpiaggia(this);
    btnSalva = new QPushButton(u"Salva"_s, this);
    anteprima->addWidget(titolo);
    anteprima->addWidget(txtSelectedCell);
    anteprima->addWidget(FView_QRCode, 1);
    anteprima->addWidget(btnSalva, 0, Qt::AlignHCenter);
    riga->addLayout(anteprima, 1);

    connect(lvPostiLiberi, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* a_item) { SelezionaRiga(lvPostiLiberi->row(a_item)); });
    // Rows are hidden, not removed, so clearing the text brings them back: with A1, A2 and B1,
    // typing a leaves A1 and A2 whatever the case.
    connect(edtCerca, &QLineEdit::textChanged, this, [this](const QString& a_testo) {
        txtSelectedCell->clear();
        for (int i = 0; i < lvPostiLiberi->count(); ++i) {
            QListWidgetItem* it = lvPostiLiberi->item(i);
            it->setHidden(!a_testo.isEmpty() && !it->text().contains(a_testo, Qt::CaseInsensitive));
        }
    });
    connect(btnSalva, &QPushButton::clicked, this, [this] { btnSalvaClick(); });
}

TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::~TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti() = default;

const TTopologia* TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::Topologia() const {
    // A topology given at construction wins; otherwise the project's current one is asked for at
    // each call, so the pointer should not be kept across events.
    return FTopologia ? FTopologia : DatiDelProgetto().Topologia();
}

void TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::Clear() {
    FSelectedCellId.clear();
    FSpiaggiaId.clear();
    FView_QRCode->QRCode_Clear();
    txtSelectedCell->clear();
    lvPostiLiberi->clear();
    edtCerca->blockSignals(true);
    edtCerca->clear();
    edtCerca->blockSignals(false);
    FDict_CellId_FileName.clear();
    // Without this the names of the former beach would still count as taken by the next one.
    FUniqueFileNames.Clear();
}

void TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::Aggiorna(const QString& a_spiaggiaId) {
    // Clear empties FSpiaggiaId too, so the new id is stored after it. An unknown beach leaves the
    // list empty.
    Clear();
    FSpiaggiaId = a_spiaggiaId;
    const TSpiaggia* s = TrovaSpiaggia(Topologia(), a_spiaggiaId);
    if (!s) return;
    for (const TCellaNelSettore* c : s->GeneraArrayCelle_Visibili_OrdinatePerXY()) {
        // Cells of a type that gets no code are left out, so a row number is not an index into the
        // cells; the cell id stored in the row is the link.
        if (!c || !TQRCode_PostoSpiaggia_Helper::GetsCode(c->TipoCella)) continue;
        const TSettore* settore = nullptr;
        for (const auto& st : s->Settori()->ReadOnlyList())
            if (st && st->Celle() && st->Celle()->TrovaCella(c->CellaId)) settore = st.get();
        // Built with the list as parent, the item is added at once and owned by it, so Clear frees
        // it.
        auto* item = new QListWidgetItem(c->GetDisplayText_CodiceSettore_e_NumeroNelSettore(s, settore), lvPostiLiberi);
        item->setSizeHint(QSize(0, 58));
        const QString icona = TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(c->TipoCella, true);
        if (!icona.isEmpty() && QFile::exists(icona)) item->setIcon(QIcon(icona));
        item->setData(Qt::UserRole, c->CellaId);
        // In case two cells yield the same base name, it is made distinct here, once, and the save
        // button later offers exactly this name.
        FDict_CellId_FileName.insert(c->CellaId, FUniqueFileNames.RendiUnico(TQRCode_PostoSpiaggia_Helper::ToFileName(c)));
    }
}

QString TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::FileNameOf(const QString& a_cellId) const {
    return FDict_CellId_FileName.value(a_cellId);
}

// Looks the cell up by id at each use instead of keeping a pointer, since the topology behind
// Topologia() may have been replaced in between. Null when nothing is selected.
const TCellaNelSettore* TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::CellaSelezionata() const {
    const TTopologia* t = Topologia();
    return t && !FSelectedCellId.isEmpty() ? t->TrovaCella_SoloCella(FSelectedCellId) : nullptr;
}

// A row outside the list gives a null item, hence an empty id, and ends in the clearing branch, as
// does a cell no longer found in the topology.
void TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::SelezionaRiga(int a_riga) {
    QListWidgetItem* item = lvPostiLiberi->item(a_riga);
    FSelectedCellId = item ? item->data(Qt::UserRole).toString() : QString();
    const TCellaNelSettore* c = CellaSelezionata();
    if (!c) {
        FSelectedCellId.clear();
        txtSelectedCell->clear();
        FView_QRCode->QRCode_Clear();
        return;
    }
    // The number in the sector comes first and the cell's own number is the fallback: 0 and 12
    // show 12, 7 and 12 show 7, 0 and 0 show Senza numero.
    const int32_t n = c->NumeroNelSettore > 0 ? c->NumeroNelSettore : c->Numero;
    txtSelectedCell->setText(u"Codice di identificazione per\n"_s + TIconeAreaHelper::Insieme_to_TipoDisplayText(c->TipoCella) +
                             u"\nCodice: "_s + (c->Codice.isEmpty() ? u"Senza codice"_s : c->Codice) + u", "_s +
                             u"Numero: "_s + (n > 0 ? QString::number(n) : u"Senza numero"_s));
    Ridisegna();
}

void TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::Ridisegna() {
    const TCellaNelSettore* c = CellaSelezionata();
    if (!c) return;
    // Drawn at the large size, because this image is also the one btnSalvaClick writes to disk.
    FView_QRCode->QRCode_Draw(false, TQRCode_PostoSpiaggia_Helper::GetQRCodeRawText(c, FPersonalizzazione),
                              TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(c, FPersonalizzazione));
}

void TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::ImpostaPersonalizzazione(const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p) {
    FPersonalizzazione = a_p;
    Ridisegna();
}

void TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::btnSalvaClick() {
    const QString nome = FDict_CellId_FileName.value(FSelectedCellId);
    // Only a cell that got a name in Aggiorna can be saved. The image is checked before the dialog
    // opens, so the operator is not asked for a path in vain.
    if (FSelectedCellId.isEmpty() || nome.isEmpty()) return;
    QImage bmp;
    if (!FView_QRCode->GetBitmap(bmp) || bmp.isNull()) return;
    const QString path = ScegliFile()(this, nome + u".png"_s);
    if (path.isEmpty()) return;
    if (!bmp.save(path, "PNG"))
        TDialogService::Get()->MostraMessaggio(u"Impossibile salvare l'immagine in \"%1\"."_s.arg(QDir::toNativeSeparators(path)));
}

void TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::PrimaDiChiamareFree() {
    Clear();
    setParent(nullptr);
}

// ---- the main screen

std::function<QString(QWidget*, const QString&)>& TFrame_QRCode_Draw_PostiSpiaggia_MAIN::ScegliFile() {
    static std::function<QString(QWidget*, const QString&)> f = [](QWidget* a_parent, const QString& a_nome) {
        return ScegliFileSalva(a_parent, a_nome, u"zip"_s);
    };
    return f;
}

TFrame_QRCode_Draw_PostiSpiaggia_MAIN::TFrame_QRCode_Draw_PostiSpiaggia_MAIN(QWidget* a_parent, const TTopologia* a_topologia)
    : QWidget(a_parent), FTopologia(a_topologia) {
    setObjectName(u"Frame_QRCode_Draw_PostiSpiaggia_MAIN"_s);
    setAutoFillBackground(true);
    setStyleSheet(u"QPushButton { min-height: 32px; padding: 0 18px; }"_s);
    setMinimumWidth(560);  // the centred title stays clear of "Chiudi"
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    auto* barra = new TKitToolbar(this, 44);
    barra->Titolo()->setText(u"Stampa QR-Code dei posti spiaggia"_s);
    barra->SetTitoloGrassetto();
    barra->SetColoreLinea(TKitStyle::kDodgerBlue);
    btnChiudi = barra->CreaPulsante(u"btnChiudi"_s, TKitStyle::kDodgerBlue);
    btnChiudi->setText(u"Chiudi"_s);
    barra->SetPulsanteSinistro(btnChiudi);
    colonna->addWidget(barra);

    rSelectBeach = new QWidget(this);
    auto* rigaSpiaggia = new QHBoxLayout(rSelectBeach);
    rigaSpiaggia->setContentsMargins(16, 8, 16, 8);
    rigaSpiaggia->addWidget(new QLabel(u"Spiaggia"_s, rSelectBeach));
    cbSpiaggia = new QComboBox(rSelectBeach);
    rigaSpiaggia->addWidget(cbSpiaggia, 1);
    colonna->addWidget(rSelectBeach);
    FRect_SelectBeach_SaveHeight = 48;

    tabs = new QTabWidget(this);
    colonna->addWidget(tabs, 1);

    auto* tiInstructions = new QWidget(tabs);
    auto* c1 = new QVBoxLayout(tiInstructions);
    c1->setContentsMargins(16, 12, 16, 12);
    txtInstructions_NessunaSpiaggia = new QLabel(tiInstructions);
    txtInstructions_NessunaSpiaggia->setWordWrap(true);
    txtInstructions_NessunaSpiaggia->setStyleSheet(u"color: #B22222;"_s);
    c1->addWidget(txtInstructions_NessunaSpiaggia);
    c1->addWidget(new QLabel(u"Nome del lido"_s, tiInstructions));
    edtPersonalizzazione_NomeLido = new QLineEdit(tiInstructions);
    edtPersonalizzazione_NomeLido->setObjectName(u"edtPersonalizzazione_NomeLido"_s);
    edtPersonalizzazione_NomeLido->setMaxLength(30);
    edtPersonalizzazione_NomeLido->setClearButtonEnabled(true);
    edtPersonalizzazione_NomeLido->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"^[abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZàèéìòù0-9 \\-=_.,;:'\"]{0,30}$"_s),
        edtPersonalizzazione_NomeLido));
    c1->addWidget(edtPersonalizzazione_NomeLido);
    chkPersonalizzazione_EmettiCodicePosto = new QCheckBox(u"Emetti il codice del posto spiaggia"_s, tiInstructions);
    c1->addWidget(chkPersonalizzazione_EmettiCodicePosto);
    FView_QRCode_Draw_All = new TFrame_QRCode_Draw_PostiSpiaggia(tiInstructions);
    c1->addWidget(FView_QRCode_Draw_All, 1);
    tabs->addTab(tiInstructions, u"Personalizzazione"_s);

    auto* tiAll = new QWidget(tabs);
    auto* c2 = new QVBoxLayout(tiAll);
    c2->setContentsMargins(16, 12, 16, 12);
    auto* istruzioniAll = new QLabel(u"Genera i QR-Code di tutti i posti spiaggia.\n\nLa procedura impiega alcuni minuti."_s, tiAll);
    istruzioniAll->setWordWrap(true);
    c2->addWidget(istruzioniAll);
    pbAll = new QProgressBar(tiAll);
    pbAll->setRange(0, 100);
    c2->addWidget(pbAll);
    sbtn_All_Start = new QPushButton(u"Genera e salva.."_s, tiAll);
    c2->addWidget(sbtn_All_Start, 0, Qt::AlignHCenter);
    c2->addStretch(1);
    tabs->addTab(tiAll, u"Genera tutti"_s);

    auto* tiOne = new QWidget(tabs);
    auto* c3 = new QVBoxLayout(tiOne);
    c3->setContentsMargins(16, 12, 16, 12);
    auto* istruzioniUno = new QLabel(
        u"Genera il QR-Code per il posto spiaggia desiderato.\n\n1) Seleziona il posto spiaggia desiderato;\n2) Genera e stampa il QR-Code."_s,
        tiOne);
    istruzioniUno->setWordWrap(true);
    c3->addWidget(istruzioniUno);
    FView_SpotList = new TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti(tiOne, a_topologia);
    c3->addWidget(FView_SpotList, 1);
    tabs->addTab(tiOne, u"Genera uno"_s);

    FComboBoxController_Spiaggia = std::make_unique<TComboBoxController_Spiagge>(cbSpiaggia, false, false, true, a_topologia);
    // The list is reloaded at once only while its tab is showing; otherwise TabCambiato loads it
    // on entry. Recording the id keeps that later check from loading the same beach again.
    FComboBoxController_Spiaggia->OnUserSelect = [this](TComboBoxSpiagge_SelezioneTipo_Enum, const QString&) {
        if (tabs->currentIndex() == 2) {
            FView_SpotList->Aggiorna(SpiaggiaCorrente());
            FView_SpotList_Last_SpiaggiaId = SpiaggiaCorrente();
        }
    };
    connect(btnChiudi, &QToolButton::clicked, this, [this] { ChiudiClick(); });
    connect(edtPersonalizzazione_NomeLido, &QLineEdit::textChanged, this, [this] { AggiornaAnteprima(); });
    connect(chkPersonalizzazione_EmettiCodicePosto, &QCheckBox::toggled, this, [this] { AggiornaAnteprima(); });
    connect(tabs, &QTabWidget::currentChanged, this, [this](int a_i) { TabCambiato(a_i); });
    connect(sbtn_All_Start, &QPushButton::clicked, this, [this] { sbtn_All_StartClick(); });
}

TFrame_QRCode_Draw_PostiSpiaggia_MAIN::~TFrame_QRCode_Draw_PostiSpiaggia_MAIN() {
    if (FComboBoxController_Spiaggia) FComboBoxController_Spiaggia->PrimaDiChiamareFree();
}

const TTopologia* TFrame_QRCode_Draw_PostiSpiaggia_MAIN::Topologia() const {
    return FTopologia ? FTopologia : DatiDelProgetto().Topologia();
}

void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::Prepare() {
    FOnCloseProc_TimerExecuting = false;
    pbAll->setVisible(false);
    FView_QRCode_Draw_All->QRCode_Clear();
    FSpiaggiaId.clear();
    FSpiaggiaId_ReadFromComboBox = false;
    txtInstructions_NessunaSpiaggia->setVisible(false);
    txtInstructions_NessunaSpiaggia->clear();
    // Counts the beaches with an editor version above 1 and keeps the id of the first one:
    // versions 1, 2, 3 give quante 2 and the second beach's id.
    int quante = 0;
    QString prima;
    if (const TTopologia* t = Topologia(); t && t->Spiagge())
        for (const auto& s : t->Spiagge()->List())
            if (s && s->VersioneEditor > 1 && quante++ == 0) prima = s->Id;
    // The beaches of the earlier editor are left out: said, with where to draw them again.
    const QString precedenti = TSpiaggeEditorPrecedente::Avviso(Topologia(), u"la generazione dei QR-Code"_s);
    if (!precedenti.isEmpty()) {
        txtInstructions_NessunaSpiaggia->setText(precedenti);
        txtInstructions_NessunaSpiaggia->setVisible(true);
    }
    // With one beach there is nothing to choose, so its id is held directly; with none the id
    // stays empty and the generating code finds no beach. From two on the box decides and
    // SpiaggiaCorrente reads it.
    if (quante <= 1) {
        rSelectBeach->setVisible(false);
        if (quante == 0) {
            if (precedenti.isEmpty())
                txtInstructions_NessunaSpiaggia->setText(
                    u"Non è possibile generare i QR-Code per i posti spiaggia perché il progetto non contiene una Spiaggia.\n"_s);
            txtInstructions_NessunaSpiaggia->setVisible(true);
        } else {
            FSpiaggiaId = prima;
        }
    } else {
        rSelectBeach->setVisible(true);
        FComboBoxController_Spiaggia->AggiornaContenuto();
        (void)FComboBoxController_Spiaggia->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_Spiaggia, prima);
        FSpiaggiaId_ReadFromComboBox = true;
    }
    tabs->setCurrentIndex(0);
    edtPersonalizzazione_NomeLido->clear();
    chkPersonalizzazione_EmettiCodicePosto->setChecked(true);
    // Called by hand because clear and setChecked send no signal when nothing changes, as when the
    // name is already empty and the box already ticked.
    AggiornaAnteprima();
}

QString TFrame_QRCode_Draw_PostiSpiaggia_MAIN::SpiaggiaCorrente() const {
    if (!FSpiaggiaId_ReadFromComboBox) return FSpiaggiaId;
    QString id;
    return FComboBoxController_Spiaggia->LeggiSelezionato_SoloId(id) ? id : QString();
}

TQRCode_Draw_PostiSpiaggia_Personalizzazione TFrame_QRCode_Draw_PostiSpiaggia_MAIN::LeggiPersonalizzazione() const {
    TQRCode_Draw_PostiSpiaggia_Personalizzazione p;
    p.NomeDelLido = edtPersonalizzazione_NomeLido->text();
    p.EmettiTestoInBasso = chkPersonalizzazione_EmettiCodicePosto->isChecked();
    return p;
}

void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::AggiornaAnteprima() {
    const TQRCode_Draw_PostiSpiaggia_Personalizzazione p = LeggiPersonalizzazione();
    FView_SpotList->ImpostaPersonalizzazione(p);
    // An invented cell, so the sample needs no beach and works even for a project without one. It
    // lives only for this call; the drawing receives the texts built from it.
    TCellaNelSettore demo;
    demo.CellaId = u"{D67B9769-0795-4CE9-A6E6-E09AF77C3A15}"_s;
    demo.Codice = u"POSTO_DEMO"_s;
    demo.Numero = 123;
    demo.FilaPerListino = 11;
    demo.RigaFisica = 22;
    demo.Colonna = 33;
    FView_QRCode_Draw_All->QRCode_Draw(true, TQRCode_PostoSpiaggia_Helper::GetQRCodeRawText(&demo, p),
                                       TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(&demo, p));
}

void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::TabCambiato(int a_indice) {
    // 2 is the place list's tab. Leaving it empties the list and forgets its beach, so coming back
    // loads it again.
    if (a_indice != 2) {
        FView_SpotList->Clear();
        FView_SpotList_Last_SpiaggiaId.clear();
        return;
    }
    FView_SpotList->ImpostaPersonalizzazione(LeggiPersonalizzazione());
    // The wait lets the tab appear before a long list is built. The beach is read when the timer
    // fires, not now, so a change in between counts.
    QTimer::singleShot(60, this, [this] {
        const QString id = SpiaggiaCorrente();
        if (id.isEmpty()) {
            FView_SpotList->Clear();
        } else if (id != FView_SpotList_Last_SpiaggiaId) {
            FView_SpotList->Aggiorna(id);
        }
        FView_SpotList_Last_SpiaggiaId = id;
    });
}

// The tab bar is included so the operator stays on the progress tab while the task runs; btnChiudi
// is off for the same time.
void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::AbilitaControlli(bool a_abilita) {
    sbtn_All_Start->setEnabled(a_abilita);
    cbSpiaggia->setEnabled(a_abilita);
    btnChiudi->setEnabled(a_abilita);
    tabs->tabBar()->setEnabled(a_abilita);
}

void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::sbtn_All_StartClick() {
    if (FGenerazioneInCorso) return;
    const QString id = SpiaggiaCorrente();
    const TSpiaggia* s = TrovaSpiaggia(Topologia(), id);
    if (!s) return;
    const QString path = ScegliFile()(this, TQRCode_PostiSpiaggia_Genera::NomeFileProposto(s));
    if (path.isEmpty()) return;
    // Read here on the main thread and copied into the task, so later edits to the fields do not
    // reach a generation already started.
    const TQRCode_Draw_PostiSpiaggia_Personalizzazione scelte = LeggiPersonalizzazione();
    // The task reads the topology of the published snapshot, or the screen's own one (tests).
    std::shared_ptr<const TCalvexa_Dati> dati;
    // The captured shared pointer keeps the snapshot alive until the task ends, even if a newer
    // one is published meanwhile. With the screen's own topology it stays null, and whoever passed
    // that topology must keep it alive.
    if (!FTopologia) dati = TCalvexa_TieniDati::Dati();
    const TTopologia* topo = FTopologia ? FTopologia : (dati ? dati->Topologia.get() : nullptr);
    if (!topo) return;
    FGenerazioneInCorso = true;
    pbAll->setValue(0);
    pbAll->setMaximum(100);
    pbAll->setVisible(true);
    AbilitaControlli(false);
    // The screen can be destroyed while the task runs; the queued calls test this pointer on the
    // main thread before using it.
    QPointer<TFrame_QRCode_Draw_PostiSpiaggia_MAIN> self(this);
    QThreadPool::globalInstance()->start([self, dati, topo, id, scelte, path] {
        QString messaggio;
        try {
            const auto r = TQRCode_PostiSpiaggia_Genera::Genera(*topo, id, scelte, path, [self](int a_fatti, int a_totale) {
                // Widgets belong to the main thread, so the update is queued to qApp, which lives
                // there, and the worker does not wait for it.
                QMetaObject::invokeMethod(
                    qApp, [self, a_fatti, a_totale] {
                        if (!self) return;
                        // A maximum of 0 would turn the bar into a busy indicator, so a total of 0
                        // is shown as 1.
                        self->pbAll->setMaximum(std::max(1, a_totale));
                        self->pbAll->setValue(a_fatti);
                    },
                    Qt::QueuedConnection);
            });
            messaggio = r.Messaggio;
        } catch (const std::exception& e) {
            // The error text takes the place of the result, so Terminato still runs and the
            // controls come back.
            messaggio = u"Errore:\n"_s + QString::fromUtf8(e.what());
        }
        // Posted after Genera has ended, so it comes after the progress updates the worker queued
        // earlier.
        QMetaObject::invokeMethod(
            qApp, [self, messaggio] {
                if (self) self->Terminato(messaggio);
            },
            Qt::QueuedConnection);
    });
}

void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::Terminato(const QString& a_messaggio) {
    // State and controls are restored before the message, so a dialog that waits for the operator
    // does not hold the screen in its busy state.
    pbAll->setValue(0);
    pbAll->setVisible(false);
    AbilitaControlli(true);
    FGenerazioneInCorso = false;
    TDialogService::Get()->MostraMessaggio(a_messaggio);
}

void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::ChiudiClick() {
    // A second click during the 60 ms is ignored, as is one while the task runs. The flag stays
    // raised until Prepare, so one showing closes once.
    if (FOnCloseProc_TimerExecuting || FGenerazioneInCorso) return;
    FOnCloseProc_TimerExecuting = true;
    QTimer::singleShot(60, this, [this] {
        // Focus is taken away first, so an editor that acts on losing it does so before the
        // owner's callback runs.
        if (QWidget* f = focusWidget()) f->clearFocus();
        if (FOnCloseProc) FOnCloseProc();
    });
}

void TFrame_QRCode_Draw_PostiSpiaggia_MAIN::PrimaDiChiamareFree() {
    if (FView_SpotList) FView_SpotList->Clear();
    // Told first, then released, while cbSpiaggia, which the controller was built on, still
    // exists. The null left here makes the destructor skip it.
    if (FComboBoxController_Spiaggia) FComboBoxController_Spiaggia->PrimaDiChiamareFree();
    FComboBoxController_Spiaggia.reset();
    FView_QRCode_Draw_All->QRCode_Clear();
    // A closing timer still pending then finds no callback to run.
    FOnCloseProc = nullptr;
}
