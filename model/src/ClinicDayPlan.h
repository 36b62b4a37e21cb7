#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rostrel::model {

// How the day's families come to the door.
enum class ArrivalPattern {
    Steady,        // at random, at an even rate while the doors are open
    MorningSurge,  // a share of the day's families in the first hours, the rest evenly after
    Appointments,  // booked slots, missed by some and kept early or late by others
    HourlyProfile, // a share of the day's families for each opening hour
};

// One clinic day to simulate: when the doors open and close, who comes when, and how long the
// vaccinated stay to be observed. Times are minutes after midnight; the clinic finishes
// everyone inside after the doors close.
struct ClinicDayPlan
{
    int opensAtMinute = 8 * 60;
    int closesAtMinute = 20 * 60; // at most 24:00; open around the clock is 0 to 1440

    ArrivalPattern pattern = ArrivalPattern::Steady;
    // Families expected at the door in the day, for every pattern but appointments, whose
    // slots set the number.
    int familiesPerDay = 0;

    double surgePercent = 25.0; // of the day's families ...
    double surgeHours = 2.0;    // ... in this many hours after opening

    int appointmentEveryMinutes = 10;
    int familiesPerAppointment = 2;
    double noShowPercent = 0.0;
    // Standard deviation of arrival around the booked time; early comers wait for the doors.
    double punctualitySpreadMinutes = 5.0;

    // Relative weights, one for each opening hour (a last partial hour counts as one).
    std::vector<double> hourlyWeights;

    int observationMinutes = 15;
    int observationChairs = 50;

    int replications = 20;
    std::uint64_t seed = 1;

    int openMinutes() const { return closesAtMinute - opensAtMinute; }
    int openHours() const { return (openMinutes() + 59) / 60; }
};

// The input a problem is about, so that a form can show the message beside it.
enum class DayPlanField {
    Opening,
    Closing,
    FamiliesPerDay,
    SurgePercent,
    SurgeHours,
    AppointmentInterval,
    FamiliesPerAppointment,
    NoShow,
    Punctuality,
    HourlyProfile,
    ObservationMinutes,
    ObservationChairs,
    Replications,
    Seed,
};

struct DayPlanProblem
{
    DayPlanField field;
    std::string message;
};

// Limits that keep one simulation within a few seconds.
inline constexpr int kMostFamiliesPerDay = 1'000'000;
inline constexpr int kMostReplications = 1'000;
inline constexpr std::int64_t kMostSimulatedFamilies = 20'000'000;

// Families the plan brings to the door in a day, on average.
double expectedFamilies(const ClinicDayPlan &plan);

// Every input a simulation cannot run with, in the order of the fields; empty when it can.
std::vector<DayPlanProblem> problemsWith(const ClinicDayPlan &plan);

} // namespace rostrel::model
