/*
 * Builds the help text for the simulator's standard-input commands from one table, either padded
 * one command per line or as a comma-separated list of syntaxes. Both functions rebuild the table
 * on each call, so the table's order is the order shown. The ranges in the source, volume and wait
 * lines come from the layout constants, so they follow any change there.
 */
#include "SimCommandHelp.h"

#include "SimLayout.h"

#include <QList>
#include <QStringList>

namespace SimCommandHelp {
namespace {
// Width the syntax column is padded to; a negative width makes arg left-align, so "plug" becomes
// "plug" followed by twelve spaces, and a longer syntax is not cut but pushes its meaning right.
constexpr int SyntaxWidth = 16;

struct Command {
    QString syntax;
    QString meaning;
};

QList<Command> Commands()
{
    return {
        {QStringLiteral("unplug"), QStringLiteral("close the connection and remove the socket file")},
        {QStringLiteral("plug"), QStringLiteral("make the socket file again and serve it")},
        {QStringLiteral("crash"), QStringLiteral("end as a killed processor: close everything, leave the socket file")},
        {QStringLiteral("source N"),
         QStringLiteral("switch the input source, as the head unit does (0..%1)").arg(Sim::SelectableSourceCount - 1)},
        {QStringLiteral("volume N"),
         QStringLiteral("set the master volume of the current input source (0..%1)").arg(Sim::MaxMasterVolume)},
        {QStringLiteral("output on|off"), QStringLiteral("switch the master output")},
        {QStringLiteral("silent on|off"),
         QStringLiteral("carry requests out but answer nothing, and stay on the bus after every upgrade step")},
        {QStringLiteral("delay MS"), QStringLiteral("hold every reply frame back MS milliseconds")},
        {QStringLiteral("wait N"), QStringLiteral("send N wait replies before each completing reply")},
        {QStringLiteral("badcheck"),
         QStringLiteral("send the next completing reply once with a wrong check byte first")},
        {QStringLiteral("garbage on|off"), QStringLiteral("put noise and a false sync before each answer")},
        {QStringLiteral("latelisten MS"),
         QStringLiteral("on later plugs, make the socket file MS milliseconds before accepting connections")},
        {QStringLiteral("wrongstep"),
         QStringLiteral("answer the next firmware-upgrade step with another step's id")},
        {QStringLiteral("status"), QStringLiteral("show the state in one line")},
        {QStringLiteral("help"), QStringLiteral("list the commands")},
        {QStringLiteral("quit"), QStringLiteral("remove the socket files and end")},
    };
}
}

QString Lines()
{
    QString text;
    for (const Command& command : Commands())
        text += QStringLiteral("  %1%2\n").arg(command.syntax, -SyntaxWidth).arg(command.meaning);
    return text;
}

QString OneLine()
{
    QStringList syntaxes;
    for (const Command& command : Commands())
        syntaxes << command.syntax;
    // Gives "unplug, plug, crash, source N, ..." with the arguments kept, for the one-line answer
    // to help.
    return syntaxes.join(QStringLiteral(", "));
}
}
