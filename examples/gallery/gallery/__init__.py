"""The gallery app: one section per control family, an event log and a scale test."""
