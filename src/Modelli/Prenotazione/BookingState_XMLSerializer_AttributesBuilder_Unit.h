#pragma once
// The attribute part of the header line that opens each section of the server's line-oriented
// booking texts: name="value" pairs, one blank apart, quotes inside a value doubled. The caller
// writes "<", the element name, one blank, this text, then ">" (or "/>") and a line break.

#include <QString>
#include <cstdint>

class TAttributesBuilder {
public:
    void Add(const QString& AName, const QString& AValue);
    QString ToString() const { return FSB; }

private:
    QString FSB;
    int32_t FPairsCount = 0;
};
