#include "Printing/TESCPOS_ImageResources_Unit.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "Printing/TESCPOS_Graphics_GS_8_L_Unit.h"
#include "Printing/TOPOS_ImageFile_Unit.h"

using namespace Qt::StringLiterals;

QStringList TESCPOS_ImageResources::Names() {
    return {
        // Connection kinds, receipts, the printer and the close button of the image test print.
        u"img_twotone_wifi_black_48dp"_s,
        u"img_twotone_bluetooth_black_48dp"_s,
        u"img_twotone_settings_ethernet_black_48dp"_s,
        u"img_twotone_usb_black_48dp"_s,
        u"img_round_close_black_48dp"_s,
        u"img_receipt_black_48dp"_s,
        u"img_receipt_blue_48dp"_s,
        u"img_receipt_green_48dp"_s,
        u"img_receipt_red_48dp"_s,
        u"img_printer_black_48dp"_s,
        // Further connection states.
        u"img_twotone_wifi_off_black_48dp"_s,
        u"img_twotone_bluetooth_disabled_black_48dp"_s,
        u"img_twotone_lan_black_48dp"_s,
        u"img_twotone_serial_port_black_48dp"_s,
        u"img_twotone_cloud_black_48dp"_s,
        // Receipts in more colours, short and long.
        u"img_receipt_grey_48dp"_s,
        u"img_receipt_orange_48dp"_s,
        u"img_receipt_purple_48dp"_s,
        u"img_receipt_long_black_48dp"_s,
        u"img_receipt_long_blue_48dp"_s,
        u"img_receipt_long_green_48dp"_s,
        u"img_receipt_long_red_48dp"_s,
        // Printers, and the receipt printer in colour and in black and white (96 pixels).
        u"img_printer_blue_48dp"_s,
        u"img_printer_green_48dp"_s,
        u"img_printer_red_48dp"_s,
        u"img_print_disabled_black_48dp"_s,
        u"img_receipt_printer_colour_96dp"_s,
        u"img_receipt_printer_bw_96dp"_s,
        // Editing.
        u"img_round_edit_black_48dp"_s,
        u"img_round_add_black_48dp"_s,
        u"img_round_remove_black_48dp"_s,
        u"img_round_delete_black_48dp"_s,
        u"img_round_save_black_48dp"_s,
        u"img_round_content_copy_black_48dp"_s,
        u"img_round_check_black_48dp"_s,
        u"img_round_search_black_48dp"_s,
        u"img_round_refresh_black_48dp"_s,
        u"img_round_settings_black_48dp"_s,
        u"img_round_info_black_48dp"_s,
        u"img_round_warning_black_48dp"_s,
        u"img_round_error_black_48dp"_s,
        u"img_round_help_black_48dp"_s,
        u"img_round_text_fields_black_48dp"_s,
        u"img_round_image_black_48dp"_s,
        u"img_round_qr_code_black_48dp"_s,
        u"img_round_format_align_left_black_48dp"_s,
        u"img_round_format_align_center_black_48dp"_s,
        u"img_round_format_align_right_black_48dp"_s,
        // Navigation.
        u"img_round_arrow_back_black_48dp"_s,
        u"img_round_arrow_forward_black_48dp"_s,
        u"img_round_arrow_upward_black_48dp"_s,
        u"img_round_arrow_downward_black_48dp"_s,
        u"img_round_chevron_left_black_48dp"_s,
        u"img_round_chevron_right_black_48dp"_s,
        u"img_round_expand_more_black_48dp"_s,
        u"img_round_menu_black_48dp"_s,
        u"img_round_more_vert_black_48dp"_s,
        // Kinds of sale.
        u"img_round_shopping_cart_black_48dp"_s,
        u"img_round_point_of_sale_black_48dp"_s,
        u"img_round_payments_black_48dp"_s,
        u"img_round_credit_card_black_48dp"_s,
        u"img_round_euro_black_48dp"_s,
        u"img_round_local_offer_black_48dp"_s,
        u"img_round_percent_black_48dp"_s,
        u"img_round_card_giftcard_black_48dp"_s,
        u"img_round_beach_access_black_48dp"_s,
        u"img_round_local_bar_black_48dp"_s};
}

QString TESCPOS_ImageResources::ResourcePath(const QString& a_name) {
    if (!Names().contains(a_name))
        return QString();
    return u":/Bundle/Immagini/ESCPOS/"_s + a_name + u".png"_s;
}

QImage TESCPOS_ImageResources::Load(const QString& a_name) {
    const QString path = ResourcePath(a_name);
    if (path.isEmpty())
        return QImage();
    QImage img(path);
    if (img.isNull())
        return QImage();
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool TOPOS_ImageFile_PictureHelper::ReadPicture(const QString& a_filePathAndName, QImage& a_image, QString& a_errorText) {
    a_image = QImage();
    a_errorText.clear();
    if (a_filePathAndName.isEmpty()) {
        a_errorText = u"Nessun file immagine indicato."_s;
        return false;
    }
    const QFileInfo info(a_filePathAndName);
    if (!info.exists() || !info.isFile()) {
        a_errorText = u"Il file immagine \"%1\" non esiste."_s.arg(a_filePathAndName);
        return false;
    }
    QImageReader reader(a_filePathAndName);
    // A picture is known by its content, not by its extension.
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull() || img.width() < 1 || img.height() < 1) {
        a_errorText = u"Il file \"%1\" non è un'immagine leggibile: %2."_s.arg(a_filePathAndName, reader.errorString());
        return false;
    }
    a_image = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

bool TOPOS_ImageFile_PictureHelper::PrepareBitmap(TOPOS_ImageFile& a_item, QString& a_errorText) {
    QImage img;
    if (!ReadPicture(a_item.Source_FilePathAndName, img, a_errorText))
        return false;
    QByteArray bytes;
    if (a_item.Format == TPOSPrinterImage_Format::ppif_1BPP) {
        int32_t widthBytes = 0;
        int32_t height = 0;
        if (!TESCPOS_Graphics_GS_8_L::Bitmap_to_BytesInRasterFormat(&img, widthBytes, height, bytes)) {
            a_errorText = u"Il file \"%1\" non può essere convertito in bianco e nero."_s.arg(a_item.Source_FilePathAndName);
            return false;
        }
    } else {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        if (!img.save(&buf, "PNG")) {
            a_errorText = u"Il file \"%1\" non può essere convertito."_s.arg(a_item.Source_FilePathAndName);
            return false;
        }
    }
    a_item.Bitmap_AsBase64 = QString::fromLatin1(bytes.toBase64());
    return true;
}
