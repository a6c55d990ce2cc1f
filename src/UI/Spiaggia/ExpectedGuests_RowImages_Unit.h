#pragma once
// The pictures of the guest lists' rows, made once and shared by every row: the command buttons
// (enabled and disabled), the four guest attributes (on and off), the spot icons read from their
// files; and the legend page that explains them. Main thread only.

#include <QHash>
#include <map>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

class QLabel;
class QToolButton;

class TExpectedGuests_ListiView_CmdButtonsAsImage_Helper {
public:
    // The picture of that command and look; null for a command without one. Not owned.
    const QImage* GetBtnBitmapForBookingCmdId(TBookingCmdId ACmdId, bool AIsEnabled);
    // How many pictures have been made (they are made once, all together).
    int Count() const { return int(FDict_BookingCmdIdAndIsEnabled_LVBtnImage.size()); }

private:
    void Riempi();
    // Node-based: the pictures handed out stay where they are. A null image: none.
    std::map<QString, QImage> FDict_BookingCmdIdAndIsEnabled_LVBtnImage;
};

class TBookingFlags_ImageCache {
public:
    TBookingFlags_ImageCache(int AWidth, int AHeight) : FWidth(AWidth), FHeight(AHeight) {}
    // The picture of the attribute (important, loyal, disabled, animals), made on the first
    // request; null for any other attribute. Not owned.
    const QImage* BookingFlagId_GetOrCreateBitmap(TBookingFlagId AFlagId, bool AIsEnabled);
    int Made() const { return int(FBitmaps.size()); }

private:
    int FWidth, FHeight;
    std::map<int, QImage> FBitmaps;  // flag id * 2 + on; node-based, so handed-out pictures stay put
};

namespace ExpectedGuests_RowImages_Unit {

// Pictures read from files by path, once each; a missing file is tried again at the next request.
class TBitmapCache {
public:
    // The picture of that file, or null. Not owned; the same object for the same path.
    const QImage* Get_byFilePathAndName(const QString& AFilePathAndName);
    // The process-wide store of the spot icons.
    static TBitmapCache& Default_BeachIcons();

private:
    std::vector<std::unique_ptr<QImage>> FList;
    QHash<QString, int> FDict_FilePathAndName_ListIndex;
};

}  // namespace ExpectedGuests_RowImages_Unit

// The legend page that the guest list shows in place of its content.
class TFrame_ExcpectedGuests_ListView_Legend : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_ExcpectedGuests_ListView_Legend(QWidget* a_owner = nullptr);
    void Prepare(TExpectedGuests_ListiView_CmdButtonsAsImage_Helper* ALVRowButtonImages, TBookingFlags_ImageCache* ALVRowFlagImages);
    void Clear();
    void sbtnToolbarTop_CloseClick();
    std::function<void()> FOnCloseProc;
    // The ten rows' texts and pictures, in the cards' order (for tests).
    QList<QLabel*> Testi() const { return FTesti; }
    QList<QLabel*> Immagini() const { return FImmagini; }
    QToolButton* PulsanteChiudi() const { return sbtnToolbarTop_Close; }

private:
    QToolButton* sbtnToolbarTop_Close;
    QList<QLabel*> FTesti;
    QList<QLabel*> FImmagini;
};
