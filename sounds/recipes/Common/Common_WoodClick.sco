; level -24
i "wood" 0   .09 -7  430 ; a peg is pushed
i "wood" .09 .06 -15 610 ; and springs back
