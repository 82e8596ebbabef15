/*
 * Declares the options shared by all commands and one entry point per command; each Run function
 * takes the parsed options, plus its remaining arguments where it uses them, and returns an exit
 * status.
 */
#pragma once
// The commands of tavrik-cli; each returns its exit status.

#include <QString>
#include <QStringList>

struct CliOptions {
    QString device;
    bool json = false;
    bool all = false;
    QString password;
    QString name;
    // Kept apart from name, so a command can tell whether a name was given at all, even an empty
    // one.
    bool nameSet = false;
    bool dryRun = false;
};

int RunList(const CliOptions& options);
int RunStatus(const CliOptions& options);
int RunDump(const CliOptions& options);
int RunGet(const CliOptions& options, const QStringList& keys);
int RunSet(const CliOptions& options, const QStringList& pairs);
int RunFile(const CliOptions& options, const QStringList& arguments);
int RunProgram(const CliOptions& options, const QStringList& arguments);
int RunEQ(const CliOptions& options, const QStringList& arguments);
int RunReset(const CliOptions& options);
int RunUpgrade(const CliOptions& options, const QString& image);
int RunWatch(const CliOptions& options);
