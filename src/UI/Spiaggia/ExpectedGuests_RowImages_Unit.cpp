/*
 * Draws the small pictures that stand for booking commands and guest attributes, loads spot icons
 * from disk, and builds a page that explains the first two. Command pictures are composed from a
 * fixed table in one go at the first request, attribute pictures one by one, and file icons one by
 * one by path. All three stores hand out pointers to images they keep, so a pointer is good only
 * as long as its store. The legend page takes its pictures from the first two stores when Prepare
 * runs, and relies on the label order that its constructor laid down.
 */
#include "UI/Spiaggia/ExpectedGuests_RowImages_Unit.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/Format_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Command buttons

namespace ExpectedGuests_RowImages_Unit_detail {

// One command button: the picture names for the enabled and disabled look, the size in pixels, and
// the frame and background colours as 0xAARRGGBB.
struct TVoceComando {
    TBookingCmdId Id;
    const char16_t* On;
    const char16_t* Off;
    int W, H;
    uint32_t Cornice, Sfondo;
};

// A command that is not listed here has no picture, and the lookup answers null for it. Frame and
// background are the same for both looks; only the inner picture changes.
const TVoceComando kComandi[] = {
    {TBookingCmdId::bcid_CheckIn, u"img_check_all_3D5AFE", u"img_check_all_90A4AE", 54, 40, 0x8800D5F9, 0x11008800},
    {TBookingCmdId::bcid_CheckIn_PrintPosition, u"img_map_marker_3D5AFE", u"img_map_marker_90A4AE", 42, 40, 0x883D5AFE, 0x11088000},
    {TBookingCmdId::bcid_CheckOut, u"img_airplane_takeoff_FF9100", u"img_airplane_takeoff_90A4AE", 54, 40, 0x8800D5F9, 0x11008800},
    {TBookingCmdId::bcid_Open, u"img_account_card_details_3D5AFE", u"img_account_card_details_90A4AE", 42, 40, 0x883D5AFE, 0x11088000},
    {TBookingCmdId::bcid_Tel, u"img_cellphone_iphone_3D5AFE", u"img_cellphone_iphone_90A4AE", 42, 40, 0x883D5AFE, 0x11088000},
    {TBookingCmdId::bcid_Email, u"img_email_3D5AFE", u"img_email_90A4AE", 42, 40, 0x883D5AFE, 0x11088000},
    {TBookingCmdId::bcid_Delete, u"img_delete_D500F9", u"img_delete_90A4AE", 42, 40, 0x88D500F9, 0x11880000},
};

// The command's number followed by "on" or "off", so a command numbered 3 has the keys "3on" and
// "3off".
QString Chiave(TBookingCmdId a_id, bool a_on) { return Format(u"%d%s"_s, {int(a_id), a_on ? u"on"_s : u"off"_s}); }

// Composes one button: translucent background, rounded frame, then the picture. Without a source
// picture it returns a null image instead of an empty frame, and the lookup turns that into "no
// picture".
QImage Pulsante(int w, int h, uint32_t a_cornice, uint32_t a_sfondo, const QImage& a_img) {
    if (a_img.isNull()) return QImage();
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor::fromRgba(a_sfondo));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setPen(QPen(QColor::fromRgba(a_cornice), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel pen on pixel centres, so the antialiased frame
    // stays sharp and inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
    // Used when the picture is wider than the button: it is squeezed into the button less 4 pixels
    // on each side, whatever its proportions. A 42 by 40 button leaves 34 by 32.
    QRectF target(4, 4, w - 8, h - 8);
    if (w >= a_img.width())
        target = QRectF((w - (a_img.width() - 4)) / 2.0, (h - (a_img.height() - 4)) / 2.0, a_img.width() - 8, a_img.height() - 8);
    p.drawImage(target, a_img);
    return out;
}

}  // namespace ExpectedGuests_RowImages_Unit_detail

// Makes both looks of each command in the table, 14 entries for 7 commands. Null results are
// stored too, so the map is never empty afterwards and a missing picture is not looked for again.
void TExpectedGuests_ListiView_CmdButtonsAsImage_Helper::Riempi() {
    namespace D = ExpectedGuests_RowImages_Unit_detail;
    const TFrame_Images2& immagini = TFrame_Images2::GetInstance();
    for (const D::TVoceComando& v : D::kComandi) {
        FDict_BookingCmdIdAndIsEnabled_LVBtnImage[D::Chiave(v.Id, true)] =
            D::Pulsante(v.W, v.H, v.Cornice, v.Sfondo, immagini.Bitmap(QString::fromUtf16(v.On)));
        FDict_BookingCmdIdAndIsEnabled_LVBtnImage[D::Chiave(v.Id, false)] =
            D::Pulsante(v.W, v.H, v.Cornice, v.Sfondo, immagini.Bitmap(QString::fromUtf16(v.Off)));
    }
}

const QImage* TExpectedGuests_ListiView_CmdButtonsAsImage_Helper::GetBtnBitmapForBookingCmdId(TBookingCmdId ACmdId, bool AIsEnabled) {
    // The empty map is the only sign that nothing has been made yet; there is no separate flag.
    if (FDict_BookingCmdIdAndIsEnabled_LVBtnImage.empty()) Riempi();
    const auto it = FDict_BookingCmdIdAndIsEnabled_LVBtnImage.find(ExpectedGuests_RowImages_Unit_detail::Chiave(ACmdId, AIsEnabled));
    // A command outside the table and one whose picture was missing look the same to the caller:
    // null.
    return it == FDict_BookingCmdIdAndIsEnabled_LVBtnImage.end() || it->second.isNull() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------------------------
// Guest attributes

const QImage* TBookingFlags_ImageCache::BookingFlagId_GetOrCreateBitmap(TBookingFlagId AFlagId, bool AIsEnabled) {
    // Unknown attributes leave through the default branch before the cache is touched, so they
    // never add an entry.
    QString nome;
    switch (AFlagId) {
        case TBookingFlagId::bfid_Leale: nome = u"imgLealeNo"_s; break;
        case TBookingFlagId::bfid_Importante: nome = u"imgOspiteStellaSi"_s; break;
        case TBookingFlagId::bfid_Disabile: nome = u"imgOspiteDisabileSi"_s; break;
        case TBookingFlagId::bfid_Animali: nome = u"imgAnimaliSi"_s; break;
        default: return nullptr;
    }
    // Gives each attribute two neighbouring keys: id 3 uses 6 when off and 7 when on.
    const int chiave = int(AFlagId) * 2 + (AIsEnabled ? 1 : 0);
    auto it = FBitmaps.find(chiave);
    if (it == FBitmaps.end()) {
        QImage img(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The "off" look is the same picture at one fifth opacity, not a different one.
        p.setOpacity(AIsEnabled ? 1.0 : 0.2);
        // Stretched to the full cell size given to the constructor, without keeping proportions.
        // If the source picture is null nothing is drawn, yet the result is still cached.
        p.drawImage(QRectF(0, 0, FWidth, FHeight), TFrame_Images2::GetInstance().Bitmap(nome));
        if (AIsEnabled) {
            p.setOpacity(1);
            p.setPen(QPen(QColor::fromRgba(0xFF1E90FF), 1));
            p.setBrush(Qt::NoBrush);
            // Inset by one pixel so that the ring's stroke is not cut off at the image border.
            p.drawEllipse(QRectF(1, 1, FWidth - 2, FHeight - 2));
        }
        // Painting must end before the image goes into the map, because the stored copy shares its
        // pixels.
        p.end();
        it = FBitmaps.emplace(chiave, img).first;
    }
    return &it->second;
}

// ---------------------------------------------------------------------------------------------
// Spot icons by file

namespace ExpectedGuests_RowImages_Unit {

// The path is the key exactly as written, so two spellings of one file load two images. Once
// loaded, a file is not read again even if it changes on disk.
const QImage* TBitmapCache::Get_byFilePathAndName(const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty()) return nullptr;
    int index = FDict_FilePathAndName_ListIndex.value(AFilePathAndName, -1);
    if (index < 0 && QFileInfo(AFilePathAndName).isFile()) {
        try {
            auto img = std::make_unique<QImage>(AFilePathAndName);
            if (!img->isNull()) {
                // Taken before the push, so it is the position the new image is about to get. Only
                // readable images are recorded; a file that fails to decode is tried again like a
                // missing one.
                index = int(FList.size());
                FList.push_back(std::move(img));
                FDict_FilePathAndName_ListIndex.insert(AFilePathAndName, index);
            }
        } catch (...) {
            // A failed load, such as one out of memory, ends as "no picture" and does not reach
            // the caller.
            index = -1;
        }
    }
    return index >= 0 && index < int(FList.size()) ? FList[size_t(index)].get() : nullptr;
}

TBitmapCache& TBitmapCache::Default_BeachIcons() {
    // Built at the first call and kept until the process ends, so its pictures can be held for the
    // whole run.
    static TBitmapCache s_store;
    return s_store;
}

}  // namespace ExpectedGuests_RowImages_Unit

// ---------------------------------------------------------------------------------------------
// Legend

TFrame_ExcpectedGuests_ListView_Legend::TFrame_ExcpectedGuests_ListView_Legend(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_ExcpectedGuests_ListView_Legend"_s);
    resize(344, 713);
    // A plain QWidget subclass paints its style sheet background only with this attribute. The
    // sheet finds the page and toolbar by object name, so renaming them loses their colours.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#TFrame_ExcpectedGuests_ListView_Legend{background:#9F07AF;}"_s
                  u"#rToolbarTop{background:white;border-bottom:1px solid #C0C0C0;}"_s
                  u"QFrame[card=\"1\"]{background:white;border-bottom:1px solid silver;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* rToolbarTop = new QWidget(this);
    rToolbarTop->setObjectName(u"rToolbarTop"_s);
    rToolbarTop->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarTop->setFixedHeight(44);
    auto* h = new QHBoxLayout(rToolbarTop);
    h->setContentsMargins(8, 0, 8, 0);
    sbtnToolbarTop_Close = new QToolButton(rToolbarTop);
    sbtnToolbarTop_Close->setObjectName(u"sbtnToolbarTop_Close"_s);
    sbtnToolbarTop_Close->setText(u"Indietro"_s);
    sbtnToolbarTop_Close->setAutoRaise(true);
    auto* titolo = new QLabel(u"Legenda"_s, rToolbarTop);
    titolo->setAlignment(Qt::AlignCenter);
    QFont ft = titolo->font();
    ft.setBold(true);
    titolo->setFont(ft);
    h->addWidget(sbtnToolbarTop_Close);
    h->addWidget(titolo, 1);
    // An empty space as wide as the close button balances it, which keeps the title centred in the
    // toolbar.
    h->addSpacing(sbtnToolbarTop_Close->sizeHint().width());
    v->addWidget(rToolbarTop);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    auto* rBack = new QWidget(scroll);
    rBack->setObjectName(u"rBack"_s);
    rBack->setStyleSheet(u"#rBack{background:#9F07AF;}"_s);
    auto* vb = new QVBoxLayout(rBack);
    vb->setContentsMargins(24, 24, 24, 24);
    vb->setSpacing(24);
    // Builds one card with a title and the given number of empty rows, picture on the left or on
    // the right. Each row's labels are appended to FTesti and FImmagini, so the order of the calls
    // fixes the indexes.
    auto carta = [&](const QString& a_titolo, int a_righe, bool a_immagineAPrima) {
        auto* c = new QFrame(rBack);
        // Matched by the card selector in the page's style sheet, which gives the white background
        // and the bottom line.
        c->setProperty("card", 1);
        auto* g = new QGridLayout(c);
        g->setContentsMargins(12, 12, 12, 12);
        g->setHorizontalSpacing(12);
        auto* t = new QLabel(a_titolo, c);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        g->addWidget(t, 0, 0, 1, 2);
        for (int i = 0; i < a_righe; ++i) {
            // Tall enough for the picture and two lines of text: the grid does not ask the
            // wrapped labels for their height.
            const int alta = a_immagineAPrima ? 44 : 32;
            auto* img = new QLabel(c);
            img->setFixedWidth(50);
            img->setMinimumHeight(alta);
            img->setAlignment(Qt::AlignCenter);
            auto* txt = new QLabel(c);
            txt->setWordWrap(true);
            txt->setMinimumHeight(alta);
            // Row 0 belongs to the title, which spans both columns, so the entries start at row 1.
            g->addWidget(img, i + 1, a_immagineAPrima ? 0 : 1);
            g->addWidget(txt, i + 1, a_immagineAPrima ? 1 : 0);
            g->setColumnStretch(a_immagineAPrima ? 1 : 0, 1);
            FTesti << txt;
            FImmagini << img;
        }
        vb->addWidget(c);
    };
    // Labels 0 to 5 belong to this card and 6 to 9 to the next. Prepare counts on these sizes and
    // this order; change them together.
    carta(u"Comandi disponibili"_s, 6, true);
    carta(u"Attributi"_s, 4, false);
    // Takes up the spare height so that the cards stay at the top.
    vb->addStretch(1);
    scroll->setWidget(rBack);
    v->addWidget(scroll, 1);
    connect(sbtnToolbarTop_Close, &QToolButton::clicked, this, [this] { sbtnToolbarTop_CloseClick(); });
}

// Fills the labels made by the constructor and can be called again. Either store may be null: the
// texts still appear, with empty pictures. The labels get pixmaps of their own and the stores are
// not kept.
void TFrame_ExcpectedGuests_ListView_Legend::Prepare(TExpectedGuests_ListiView_CmdButtonsAsImage_Helper* ALVRowButtonImages,
                                                     TBookingFlags_ImageCache* ALVRowFlagImages) {
    using C = TBookingCmdId;
    using F = TBookingFlagId;
    // The position in this table is the row in the card, so reordering it reorders the legend.
    const struct {
        const char16_t* Testo;
        C Cmd;
    } comandi[] = {
        {u"Registra che l'ospite è arrivato", C::bcid_CheckIn},
        {u"Apre la scheda ospite", C::bcid_Open},
        {u"Stampa la spiaggia con i posti riservati all'ospite", C::bcid_CheckIn_PrintPosition},
        {u"Visualizza il numero di telefono dell'ospite", C::bcid_Tel},
        {u"Visualizza l'indirizzo email dell'ospite", C::bcid_Email},
        {u"Annulla la prenotazione", C::bcid_Delete},
    };
    const struct {
        const char16_t* Testo;
        F Flag;
    } attributi[] = {
        {u"Ospite importante", F::bfid_Importante},
        {u"Ospite leale", F::bfid_Leale},
        {u"Una o più persone con disabilità", F::bfid_Disabile},
        {u"Animali", F::bfid_Animali},
    };
    for (int i = 0; i < 6; ++i) {
        FTesti[i]->setText(QString::fromUtf16(comandi[i].Testo));
        const QImage* img = ALVRowButtonImages ? ALVRowButtonImages->GetBtnBitmapForBookingCmdId(comandi[i].Cmd, true) : nullptr;
        FImmagini[i]->setPixmap(img ? QPixmap::fromImage(*img) : QPixmap());
    }
    for (int i = 0; i < 4; ++i) {
        // Skips the six command rows: i = 2, the disability entry, goes to label 8.
        FTesti[6 + i]->setText(QString::fromUtf16(attributi[i].Testo));
        const QImage* img = ALVRowFlagImages ? ALVRowFlagImages->BookingFlagId_GetOrCreateBitmap(attributi[i].Flag, true) : nullptr;
        FImmagini[6 + i]->setPixmap(img ? QPixmap::fromImage(*img) : QPixmap());
    }
}

// Empties the labels but keeps them, so a later Prepare can fill the page again.
void TFrame_ExcpectedGuests_ListView_Legend::Clear() {
    for (QLabel* t : FTesti) t->clear();
    for (QLabel* i : FImmagini) i->setPixmap(QPixmap());
}

// The page does not hide itself: closing is left to FOnCloseProc, and without one the button does
// nothing.
void TFrame_ExcpectedGuests_ListView_Legend::sbtnToolbarTop_CloseClick() {
    if (FOnCloseProc) FOnCloseProc();
}
