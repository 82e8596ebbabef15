// A bare QCoreApplication that starts and ends: what any Qt command line costs
// before it does anything, for bench_cli.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
