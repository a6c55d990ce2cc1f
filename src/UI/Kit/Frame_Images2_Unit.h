#pragma once
// The store of small icons that views copy into their own image controls (guest flags and small
// coloured symbols): never shown, one instance for the whole run. The pictures are drawn once, at
// first use, in the sizes and colours their names give.

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

class TFrame_Images2 {
public:
    // Made on first use (the application object must exist), freed at the end of the run.
    static TFrame_Images2& GetInstance();

    // The picture with that name ("imgOspiteFlagSi", "img_email_3D5AFE" ...); null for an
    // unknown name.
    QImage Bitmap(const QString& a_nome) const;
    QStringList Nomi() const;

private:
    TFrame_Images2();
    QHash<QString, QImage> FImmagini;
    QStringList FNomi;
};
