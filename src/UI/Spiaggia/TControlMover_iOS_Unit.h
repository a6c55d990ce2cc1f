#pragma once
// Keeps the focused control clear of an on-screen keyboard. A desktop has no such keyboard,
// so here it only remembers the form it serves and moves nothing.

class QWidget;

class TControlMover_iOS {
public:
    TControlMover_iOS() = default;
    ~TControlMover_iOS() { PrimaDiChiamareFree(); }
    TControlMover_iOS(const TControlMover_iOS&) = delete;
    TControlMover_iOS& operator=(const TControlMover_iOS&) = delete;

    void AssociaForm(QWidget* a_form) { FForm = a_form; }
    QWidget* Form() const { return FForm; }
    // Detaches from the form.
    void PrimaDiChiamareFree() { FForm = nullptr; }

private:
    QWidget* FForm = nullptr;
};
