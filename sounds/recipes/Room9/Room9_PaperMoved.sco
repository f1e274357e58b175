i "crackle" 0   .35 -19 2400 120    ; backing paper
i "slide"   .05 .45 -14 260 200 120 ; frames drag over the parquet
i "wood"    .48 .12 -12 240         ; and lean on each other
i "wood"    .58 .12 -14 290
