// A plain library that links a server library and calls its register entry:
// looked up through this library, the entry is found in the server it links,
// yet this library is no server itself.
#include <QtGlobal>

extern "C" qint32 tarvel_server_register();

extern "C" qint32 setup_test_register_linked_server()
{
    return tarvel_server_register();
}
