#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the program's version and exits.")};
    QCommandLineOption report{QStringLiteral("report"), QStringLiteral("Scenario file (.RSC) to report on."),
                              QStringLiteral("SCENARIO.RSC")};
    QCommandLineOption pdf{QStringLiteral("pdf"), QStringLiteral("PDF file to write the report to."),
                           QStringLiteral("OUT.pdf")};
    QCommandLineOption csv{QStringLiteral("csv"), QStringLiteral("CSV file to write the result tables to."),
                           QStringLiteral("OUT.csv")};
    QCommandLineOption briefing{QStringLiteral("briefing"),
                                QStringLiteral("PDF file to write the one-page briefing to."),
                                QStringLiteral("BRIEFING.pdf")};
    QCommandLineOption findStaffing{QStringLiteral("find-staffing"),
                                    QStringLiteral("People to treat in 24 hours: lists the cheapest staffings that do it."),
                                    QStringLiteral("PEOPLE")};
    QCommandLineOption like{QStringLiteral("like"),
                            QStringLiteral("Scenario file (.RSC) whose stations, room, shifts and percentages are kept."),
                            QStringLiteral("SCENARIO.RSC")};
    QCommandLineOption maxPhysicians{QStringLiteral("max-physicians"),
                                     QStringLiteral("With --find-staffing: at most N physicians per shift."),
                                     QStringLiteral("N")};
    QCommandLineOption maxNurses{QStringLiteral("max-nurses"),
                                 QStringLiteral("With --find-staffing: at most N nurses per shift."), QStringLiteral("N")};
    QCommandLineOption maxOther{QStringLiteral("max-other"),
                                QStringLiteral("With --find-staffing: at most N other staff per shift."),
                                QStringLiteral("N")};
    QCommandLineOption simulate{QStringLiteral("simulate"),
                                QStringLiteral("Scenario file (.RSC) whose clinic day to simulate."),
                                QStringLiteral("SCENARIO.RSC")};
    QCommandLineOption campaign{QStringLiteral("campaign"),
                                QStringLiteral("Campaign file (.rcampaign) to plan: sites, staffing and days."),
                                QStringLiteral("PLAN.rcampaign")};
    QCommandLineOption opens{QStringLiteral("open"), QStringLiteral("With --simulate: the doors open (default 00:00)."),
                             QStringLiteral("HH:MM")};
    QCommandLineOption closes{QStringLiteral("close"),
                              QStringLiteral("With --simulate: the doors close (default 24:00)."), QStringLiteral("HH:MM")};
    QCommandLineOption families{QStringLiteral("families"),
                                QStringLiteral("With --simulate: families in the day (default: the scenario's planned "
                                               "rate while the doors are open)."),
                                QStringLiteral("N")};
    QCommandLineOption surge{QStringLiteral("surge"),
                             QStringLiteral("With --simulate: that percent of the day's families in the first hours."),
                             QStringLiteral("PERCENT:HOURS")};
    QCommandLineOption appointments{
        QStringLiteral("appointments"),
        QStringLiteral("With --simulate: a slot every MINUTES for FAMILIES, NOSHOW% of them missed."),
        QStringLiteral("MINUTES:FAMILIES[:NOSHOW%]")};
    QCommandLineOption observation{QStringLiteral("observation"),
                                   QStringLiteral("With --simulate: minutes each vaccinated person is observed "
                                                  "(default 15)."),
                                   QStringLiteral("MINUTES")};
    QCommandLineOption chairs{QStringLiteral("chairs"),
                              QStringLiteral("With --simulate: chairs in the observation area (default 50)."),
                              QStringLiteral("N")};
    QCommandLineOption replications{QStringLiteral("replications"),
                                    QStringLiteral("With --simulate: days simulated (default 20)."), QStringLiteral("R")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("With --simulate: the random seed, for the same days again (default 1)."),
                            QStringLiteral("S")};

    // The options that shape the simulated day, and mean nothing without --simulate.
    QList<const QCommandLineOption *> dayOptions() const
    {
        return {&opens, &closes, &families, &surge, &appointments, &observation, &chairs, &replications, &seed};
    }
};

void describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Plans the staffing of a mass-vaccination clinic from the precomputed scenarios in Rostrel.csv.\n"
        "Without options the program opens its window. With --report and --pdf it writes the\n"
        "printed report of a scenario file to a PDF, with --report and --csv its result tables to a\n"
        "CSV file, with --report and --briefing its one-page briefing to a PDF, or any of them\n"
        "together, and exits, showing no window and needing no display.\n"
        "With --find-staffing and --like it prints as CSV the staffings, cheapest first, that treat\n"
        "that many people with the scenario file's other inputs, and exits the same way.\n"
        "Exit status: 0 on success, 1 when the data file is missing or a file could not be\n"
        "written, 2 for a usage error. --find-staffing: 0 when a staffing reaches the target, 3 when\n"
        "none does (the closest is printed), 1 for a refused scenario file, a missing data file or a\n"
        "target that is not a positive whole number.\n"
        "With --simulate it simulates a clinic day of the scenario file, prints the people\n"
        "vaccinated and the waits at each station, writes the day to --csv and its page to --pdf\n"
        "when given, and exits: 0 when simulated, 1 for a refused file or value or an output not\n"
        "written, 2 for a usage error.\n"
        "With --campaign it plans a vaccination campaign: prints a line per site with its staffing\n"
        "and the totals and days, writes a record per site to --csv and the plan's pages to --pdf\n"
        "when given, and exits: 0 when\n"
        "the target is met, 3 when it cannot be (what can be done instead is printed), 1 for a\n"
        "refused file or an output not written, 2 for a usage error."));
    parser.addOptions({options.help, options.version, options.report, options.pdf, options.csv, options.briefing,
                       options.findStaffing, options.like, options.maxPhysicians, options.maxNurses,
                       options.maxOther, options.simulate, options.campaign});
    for (const QCommandLineOption *option : options.dayOptions())
        parser.addOption(*option);
}

CommandLine invalid(const QString &error)
{
    CommandLine command;
    command.mode = CommandLine::Mode::Invalid;
    command.error = error;
    return command;
}

// An option given twice or with no value would leave one of the planner's words unheeded.
QString misusedValue(const QCommandLineParser &parser, const Options &options)
{
    QList<const QCommandLineOption *> valued{&options.report, &options.pdf, &options.csv, &options.briefing,
                                             &options.findStaffing, &options.like, &options.maxPhysicians,
                                             &options.maxNurses, &options.maxOther, &options.simulate,
                                             &options.campaign};
    valued << options.dayOptions();
    for (const QCommandLineOption *option : valued) {
        const QStringList values = parser.values(*option);
        const QString name = QStringLiteral("--") + option->names().constFirst();
        if (values.size() > 1)
            return QStringLiteral("%1 is given more than once").arg(name);
        if (values.size() == 1 && values.constFirst().isEmpty())
            return QStringLiteral("%1 needs a value").arg(name);
    }
    return {};
}

// The same file named by any path: what is there now, or what would be made there.
QString fileBehind(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

// Two outputs written to one file would leave only the last, and the run would claim both.
QString sharedOutput(const QCommandLineParser &parser, const Options &options)
{
    QList<const QCommandLineOption *> given;
    for (const QCommandLineOption *option : {&options.pdf, &options.csv, &options.briefing}) {
        if (parser.isSet(*option))
            given << option;
    }
    for (qsizetype i = 0; i < given.size(); ++i) {
        for (qsizetype j = i + 1; j < given.size(); ++j) {
            if (fileBehind(parser.value(*given[i])) == fileBehind(parser.value(*given[j])))
                return QStringLiteral("--%1 and --%2 name the same file; each output needs a file of its own")
                    .arg(given[i]->names().constFirst(), given[j]->names().constFirst());
        }
    }
    return {};
}

// The option's text, or a null string when it is not given, so that an empty text can be refused.
QString givenValue(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return parser.isSet(option) ? parser.value(option) : QString();
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return invalid(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    if (const QString misused = misusedValue(parser, options); !misused.isEmpty())
        return invalid(misused);
    const bool simulating = parser.isSet(options.simulate);
    const bool campaigning = parser.isSet(options.campaign);
    const bool reporting = parser.isSet(options.report) || parser.isSet(options.briefing)
        || (!simulating && !campaigning && (parser.isSet(options.pdf) || parser.isSet(options.csv)));
    const bool finding = parser.isSet(options.findStaffing) || parser.isSet(options.like);
    if (int(reporting) + int(finding) + int(simulating) + int(campaigning) > 1)
        return invalid(QStringLiteral("--report, --find-staffing, --simulate and --campaign are separate runs; "
                                      "give one of them"));
    if (const QString shared = sharedOutput(parser, options); !shared.isEmpty())
        return invalid(shared);

    const bool capped = parser.isSet(options.maxPhysicians) || parser.isSet(options.maxNurses)
        || parser.isSet(options.maxOther);
    // A limit on its own would be dropped without a word, and the planner left to trust it.
    if (capped && !parser.isSet(options.findStaffing))
        return invalid(QStringLiteral("--max-physicians, --max-nurses and --max-other go with --find-staffing"));
    const auto &dayOptions = options.dayOptions();
    if (!simulating && std::any_of(dayOptions.begin(), dayOptions.end(), [&parser](const QCommandLineOption *option) {
            return parser.isSet(*option);
        }))
        return invalid(QStringLiteral("--open, --close, --families, --surge, --appointments, --observation, --chairs, "
                                      "--replications and --seed go with --simulate"));

    CommandLine command;
    if (parser.isSet(options.help)) {
        command.mode = Mode::Help;
    } else if (parser.isSet(options.version)) {
        command.mode = Mode::Version;
    } else if (reporting) {
        const bool output = parser.isSet(options.pdf) || parser.isSet(options.csv) || parser.isSet(options.briefing);
        if (!parser.isSet(options.report) || !output)
            return invalid(QStringLiteral("--report goes together with --pdf, --csv, --briefing or more of them"));
        command.mode = Mode::Report;
        command.scenarioFile = parser.value(options.report);
        command.pdfFile = parser.value(options.pdf);
        command.csvFile = parser.value(options.csv);
        command.briefingFile = parser.value(options.briefing);
    } else if (finding) {
        if (!parser.isSet(options.findStaffing) || !parser.isSet(options.like))
            return invalid(QStringLiteral("--find-staffing and --like go together"));
        command.mode = Mode::FindStaffing;
        command.findTarget = parser.value(options.findStaffing);
        command.likeScenarioFile = parser.value(options.like);
        command.maxPhysicians = givenValue(parser, options.maxPhysicians);
        command.maxNurses = givenValue(parser, options.maxNurses);
        command.maxOther = givenValue(parser, options.maxOther);
    } else if (simulating) {
        command.mode = Mode::Simulate;
        command.simulation = {parser.value(options.simulate),
                              givenValue(parser, options.opens),
                              givenValue(parser, options.closes),
                              givenValue(parser, options.families),
                              givenValue(parser, options.surge),
                              givenValue(parser, options.appointments),
                              givenValue(parser, options.observation),
                              givenValue(parser, options.chairs),
                              givenValue(parser, options.replications),
                              givenValue(parser, options.seed),
                              parser.value(options.csv),
                              parser.value(options.pdf)};
    } else if (campaigning) {
        command.mode = Mode::Campaign;
        command.campaignFile = parser.value(options.campaign);
        command.csvFile = parser.value(options.csv);
        command.pdfFile = parser.value(options.pdf);
    }
    return command;
}

QString CommandLine::usage()
{
    const Options options;
    QCommandLineParser parser;
    describe(parser, options);
    return parser.helpText();
}
