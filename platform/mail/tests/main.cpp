#include <QCoreApplication>

#include <gtest/gtest.h>

// A send task reports through its thread's event loop.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
