#pragma once

#include <QObject>

namespace lodestar {

class TfrmMain;

// Import Document (File menu, the tree popup): a word-processor file chosen
// in the open-file dialog becomes a new document of the selected template.
// Import Template (File menu, the tree popup, the toolbar's Import): the
// import program Intake is started for the selected document folder, and
// reports the templates it adds with the templates-changed message.
class ImportCommands : public QObject
{
    Q_OBJECT
public:
    explicit ImportCommands(TfrmMain &window);

    void importDocument();
    void importTemplate();

private:
    TfrmMain &m_window;
};

} // namespace lodestar
