#pragma once

#include <QString>

class TDataModule1;

// What the note and producer windows need from the run that hosts them: its archive and its
// boxes.
class NoteHost {
public:
    virtual ~NoteHost() = default;

    virtual TDataModule1& data() = 0;
    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // Yes/No; true for Yes.
    virtual bool question(const QString& text) = 0;
};
