! A user's program. It passes strings and takes a REAL result, and provokes error 19.
program user
  use, intrinsic :: iso_c_binding, only: c_int
  implicit none
  interface
    subroutine set_workspace_limit(words) bind(C, name="vSetWorkspaceLimit")
      import :: c_int
      integer(c_int), value :: words
    end subroutine
  end interface
  real, external :: vfwsgr
  character(len=40) :: name = "note.txt"
  integer :: first, last, unit, status

  call vexo
  call set_workspace_limit(100)
  call buflnq(first, last)
  if (first /= 1 .or. last /= 100 .or. abs(vfwsgr(100)) > 0) stop 2
  call buflim(10, 1)

  call filopn(name, 2, unit)
  call vcfwri(unit, status, "written by the library")
  if (status /= 0) stop 3
  call filcls(unit, status)
  call vexend
end program
