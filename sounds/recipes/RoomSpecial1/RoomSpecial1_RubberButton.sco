; level -24
i "thud" 0  .08 -9  210 ; down
i "wood" .1 .04 -19 650 ; and up
