; The five guitars rise from left to right, so that the tune runs A F# G Eb D. The red V: a power chord on F#.
i "wood"   0    .03 -24 900 ; the pick
i "guitar" 0    2.2 -8  54
i "guitar" .012 2   -13 42
i "guitar" .024 1.8 -16 61
