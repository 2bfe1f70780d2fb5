// The ship's arrival at the end of a flight or a wormhole jump, at SelectedLocation of its system:
// the arrival is recorded and shown first, then its events follow while the flight window is hidden
// but still open.
#pragma once

// The ship's position becomes SelectedLocation, the system's prices (and the location's) become
// known, and the system view and trade window show the new place.
void RecordArrival();

// What greets the ship, in this order: mission progress, background-story steps waiting there, the
// alien campaign's one-time texts, a mutiny of a criminal's crew, a patrol scan, the sale of a
// towed prize, and the exploration of a hidden location.
void RunArrivalEvents();

// The whole arrival as the flight window's last day brings it: recorded, the window hidden, the
// tutorial's flight steps ended, then the events. The window closes after it.
void ArriveFromFlight();
