#include "testsupport/widgets/widgettestmain.h"

// The main of widget tests that need no application class of their own.
// It sits in a file of its own so that a program with its own main can
// still use runWidgetTests from this library.
int main(int argc, char **argv)
{
    return testsupport::runWidgetTests(argc, argv,
                                       [](int &c, char **v) { return std::make_unique<QApplication>(c, v); });
}
