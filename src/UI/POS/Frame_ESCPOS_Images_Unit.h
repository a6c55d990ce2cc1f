#pragma once
// The icons of the receipt printer screens (connection kinds, receipts in several colours, the
// receipt printer in colour and in black and white, editing, navigation and kinds of sale), one
// frame for the whole run. It is never shown by the program:
// screens copy its pictures into their own controls. The pictures are the program's resources,
// the same ones core code reads (TESCPOS_ImageResources).

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGraphicsDropShadowEffect;

class TFrame_ESCPOS_Images : public QWidget {
    Q_OBJECT
public:
    // Made on the first call (main thread, no owner) and kept until the end of the run.
    static TFrame_ESCPOS_Images* Instance();

    // The picture of that name; a null image for an unknown name.
    QImage Bitmap(const QString& a_name) const;
    bool Exists(const QString& a_name) const { return FImages.contains(a_name); }
    QStringList Names() const { return FNames; }

    QImage img_twotone_wifi_black_48dp() const { return Bitmap(QStringLiteral("img_twotone_wifi_black_48dp")); }
    QImage img_twotone_bluetooth_black_48dp() const { return Bitmap(QStringLiteral("img_twotone_bluetooth_black_48dp")); }
    QImage img_twotone_settings_ethernet_black_48dp() const {
        return Bitmap(QStringLiteral("img_twotone_settings_ethernet_black_48dp"));
    }
    QImage img_twotone_usb_black_48dp() const { return Bitmap(QStringLiteral("img_twotone_usb_black_48dp")); }
    QImage img_round_close_black_48dp() const { return Bitmap(QStringLiteral("img_round_close_black_48dp")); }

    // The driver-type icons of the printer lists, in the order of Names().
    const QList<QIcon>& ImageList_POSPrinters() const { return FImageList_POSPrinters; }
    // The glow the printer screens put around a selected control.
    QGraphicsDropShadowEffect* CreateGlowEffect(QWidget* a_owner) const;

private:
    TFrame_ESCPOS_Images();
    QHash<QString, QImage> FImages;
    QStringList FNames;
    QList<QIcon> FImageList_POSPrinters;
};
