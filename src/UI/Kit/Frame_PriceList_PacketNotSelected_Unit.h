#pragma once
// The panel that lists show in place of their content when there is nothing to show: an icon in a
// white ellipse, a title and a subtitle on a soft green background.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;

enum class TViewEmptyReason { ver_DataNotLoaded, ver_DataLoaded_NoData, ver_SearchResult_NoData };

class TFrame_PriceList_PacketNotSelected : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_PacketNotSelected(QWidget* a_owner = nullptr);

    // An image of the shared image library; 0 (no image) empties the ellipse.
    void SetIconId(int32_t a_immagineId);
    void SetTitle(const QString& a_text);
    void SetSubTitle(const QString& a_text);
    // For very narrow places: the centre block spans the width with 8 units at each side.
    void ImpostaLayoutLarghezzaMoltoPiccola();

    const QImage& Icona() const { return FIcona; }
    QLabel* TxtTitle() const { return txtTitle; }
    QLabel* TxtSubTitle() const { return txtSubTitle; }
    QWidget* LyCenter() const { return lyCenter; }

protected:
    void paintEvent(QPaintEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;

private:
    class TEllisse;
    void Disponi();

    QWidget* lyCenter;
    TEllisse* Circle1;
    QLabel* txtTitle;
    QLabel* txtSubTitle;
    QImage FIcona;
    bool FLarghezzaMoltoPiccola = false;
};
